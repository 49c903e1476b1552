// clip-check: compares the clip with the exact intersection (Boost.Geometry, Clipper)
// in both argument orders, over a range of seeds of the scene families (clipped through
// Start Clipping) and of the generated ring-pair families, or prints one scene or pair
// as text (--seed S [--steps N] --dump). The polygon-set families run the overlay against
// Boost.Geometry and Clipper, and with --operation every family runs for each operation
// named.

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "clip_pieces.h"
#include "control/recording_scene_host.h"
#include "overlay_verdict.h"
#include "pair_dump.h"
#include "pair_families.h"
#include "peer_run.h"
#include "reference/reference_clippers.h"
#include "scene_dump.h"
#include "scene_families.h"
#include "scene_verdict.h"
#include "set_families.h"
#include "set_verdict.h"

namespace clipora::clip_check {
namespace {

// What the command line asks for, with the defaults of a plain run. A set peerCases takes
// precedence over everything else, then a set seed means one run in RunOne, and otherwise RunCheck
// goes over the seed ranges.
struct Options {
    // Families with a fixed count ignore this and start at seed 1.
    std::uint32_t firstSeed = 1;
    std::uint32_t randomSeeds = 3000;
    std::uint32_t familySeeds = 300;
    std::optional<std::uint32_t> pairSeeds;        // the ring-pair families' own count, else familySeeds
    std::set<std::string, std::less<>> families;   // empty: all
    std::set<std::string, std::less<>> excepted;   // left out of all
    std::set<std::string, std::less<>> tolerated;  // reported, not failed on
    // Matched as exact text, so an entry for a scene has to read like "random:17".
    std::set<std::string, std::less<>>
        known;  // "family:seed" scenes, "case:operation" peer cases known to fail
    // The judges return one verdict per entry in this sequence, and RunOne and Tally match
    // verdicts to orders by index.
    std::vector<ArgumentOrder> orders{ArgumentOrder::Given, ArgumentOrder::Swapped};
    std::optional<std::uint32_t> seed;
    // Read only by RunOne for a scene family; ring pairs and polygon sets have no steps.
    std::optional<int> steps;
    bool dump = false;
    // RunCheck goes through the whole list, while RunOne takes only the first entry.
    std::vector<Operation> operations{Operation::Intersection};
    std::optional<std::string> peerCases;  // the folder of other libraries' cases
};

struct OperationName {
    Operation operation;
    std::string_view name;
};

// The table's sequence is also the sequence in which "all" runs the operations.
constexpr OperationName OPERATIONS[] = {
    {Operation::Intersection, "intersection"},
    {Operation::Union, "union"},
    {Operation::Difference, "difference"},
    {Operation::ExclusiveOr, "xor"},
};

// Replaces the list rather than adding to it, so the default goes away and the last --operation
// wins. "xor" gives one entry and "all" gives four; an unknown name leaves the list empty, which
// is the failure result.
bool ParseOperations(std::string_view text, std::vector<Operation>& operations)
{
    operations.clear();
    for (const OperationName& entry : OPERATIONS)
        if (text == "all" || text == entry.name)
            operations.push_back(entry.operation);
    return !operations.empty();
}

// The view points at a string literal, so FamilyCounts can keep it for the whole run.
std::string_view NameOf(Operation operation)
{
    for (const OperationName& entry : OPERATIONS)
        if (entry.operation == operation)
            return entry.name;
    return "?";
}

// The three tables share one name space: a name found in an earlier lookup of RunOne hides the
// same name in a later one.
bool IsFamily(std::string_view name)
{
    return FindSceneFamily(name) != nullptr || FindPairFamily(name) != nullptr ||
           FindSetFamily(name) != nullptr;
}

// A string_view need not end in a null, so the length is passed as the precision, which printf
// takes as an int.
void PrintFamily(std::string_view name, std::string_view description)
{
    std::fprintf(stderr, "  %-9.*s %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(description.size()), description.data());
}

void PrintUsage()
{
    std::fputs("usage: clip-check [--seeds FIRST:COUNT] [--family-seeds COUNT] [--pair-seeds COUNT]\n"
               "                  [--family NAME]... [--except NAME]... [--order ab|ba|both]\n"
               "                  [--tolerate NAME]... [--known FAMILY:SEED]...\n"
               "                  [--operation intersection|union|difference|xor|all]\n"
               "       clip-check --seed S [--steps N] [--family NAME] [--order ab|ba|both] [--dump]\n"
               "       clip-check --peer-cases DIR [--known CASE:OPERATION]...\n"
               "--seeds counts the random family's seeds, --family-seeds every other family's, and\n"
               "--pair-seeds, if given, the ring-pair families'; named cases run all of theirs. Orders: ab "
               "clips the first input (red, a) first, ba the other. --operation runs the overlay's "
               "operations over every family: the scenes' intersection through Start Clipping, "
               "their other operations through the overlay of their two rings.\n"
               "--peer-cases runs other libraries' cases, DIR/ops/*.cases (every operation) and "
               "DIR/single-ring/*.cases (the intersection of two rings), through the overlay in both "
               "argument orders against their exact references; an absent DIR is skipped. --known "
               "CASE:OPERATION tolerates a peer case known to fail.\n"
               "Scene families:\n",
               stderr);
    for (const SceneFamily& family : SceneFamilies())
        PrintFamily(family.name, family.description);
    std::fputs("Ring-pair families:\n", stderr);
    for (const PairFamily& family : PairFamilies())
        PrintFamily(family.name, family.description);
    std::fputs("Polygon-set families (seeds as the ring-pair families'):\n", stderr);
    for (const SetFamily& family : SetFamilies())
        PrintFamily(family.name, family.description);
}

// Succeeds only if at least one digit was read and nothing follows it: "12" passes, "12x" and ""
// do not. The value is written even on failure, so callers must look at the result first.
bool ParseUnsigned(const char* text, std::uint32_t& value)
{
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text, &end, 10);
    value = static_cast<std::uint32_t>(parsed);
    return end != text && *end == '\0';
}

// Leaves the list as it was when the text is none of the three words.
bool ParseOrders(std::string_view text, std::vector<ArgumentOrder>& orders)
{
    if (text == "ab")
        orders = {ArgumentOrder::Given};
    else if (text == "ba")
        orders = {ArgumentOrder::Swapped};
    else if (text == "both")
        orders = {ArgumentOrder::Given, ArgumentOrder::Swapped};
    else
        return false;
    return true;
}

// Reads the arguments in pairs of option and value, with --dump the one option that stands alone.
// False means the command line is not usable and main prints the usage; options may then be partly
// filled.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        std::uint32_t number = 0;
        if (arg == "--dump") {
            options.dump = true;
            continue;
        }
        // An option at the very end has no value to take. An unknown word there ends here too.
        if (value == nullptr)
            return false;
        // Steps over the value now, so that the loop does not read it as an option next.
        ++i;
        // The conditions below parse as well as compare, so a bad number, family, order or
        // operation falls through to the last else and is rejected. The branches for --order and
        // --operation are empty because their conditions have already stored the result.
        if (arg == "--seeds") {
            // "5:100" is cut at the colon into firstSeed 5 and randomSeeds 100; both halves must
            // be numbers.
            const char* colon = std::strchr(value, ':');
            if (colon == nullptr || !ParseUnsigned(std::string(value, colon).c_str(), options.firstSeed) ||
                !ParseUnsigned(colon + 1, options.randomSeeds))
                return false;
        } else if (arg == "--family-seeds" && ParseUnsigned(value, number)) {
            options.familySeeds = number;
        } else if (arg == "--pair-seeds" && ParseUnsigned(value, number)) {
            options.pairSeeds = number;
        } else if ((arg == "--family" || arg == "--tolerate" || arg == "--except") && IsFamily(value)) {
            (arg == "--family"   ? options.families
             : arg == "--except" ? options.excepted
                                 : options.tolerated)
                .insert(value);
        } else if (arg == "--known") {
            options.known.insert(value);
        } else if (arg == "--order" && ParseOrders(value, options.orders)) {
        } else if (arg == "--operation" && value != nullptr && ParseOperations(value, options.operations)) {
        } else if (arg == "--peer-cases") {
            options.peerCases = value;
        } else if (arg == "--seed" && ParseUnsigned(value, number)) {
            options.seed = number;
        } else if (arg == "--steps" && ParseUnsigned(value, number)) {
            options.steps = static_cast<int>(number);
        } else {
            return false;
        }
    }
    // RunOne looks at a single family name, so one seed together with two or more families is
    // rejected here.
    return options.families.size() <= 1 || !options.seed;
}

// One row of the summary: the runs of one family under one operation in one argument order.
// byCategory is indexed by the numeric value of Category.
struct FamilyCounts {
    std::string_view operation;
    std::string_view family;
    ArgumentOrder order = ArgumentOrder::Given;
    int runs = 0;
    std::array<int, CATEGORY_COUNT> byCategory{};
    int referencesSplit = 0;
};

// Both orders of a pair against one reference; the intersection through the clip core
// and its pieces and through the overlay, any other operation through the overlay.
std::vector<Verdict> JudgePair(const PairFamily& family, const RingPair& pair,
                               const std::vector<ArgumentOrder>& orders, Operation operation)
{
    // Computed once for both orders, since the intersection does not depend on which ring comes
    // first.
    ReferenceIntersection reference =
        IntersectExactly(pair.a, pair.b, family.exact, reference::ClipperScaleFor(pair.a, pair.b));
    // Scales the allowance by a power of two: an exponent of 3 makes it eight times as large, and
    // 0 leaves it alone.
    reference.allowed = std::ldexp(reference.allowed, family.exponent);
    std::vector<Verdict> verdicts;
    for (const ArgumentOrder order : orders) {
        const bool swapped = order == ArgumentOrder::Swapped;
        // A family with a nonzero exponent goes straight to the overlay, even for the
        // intersection, and never reaches ClipPieces.
        if (operation != Operation::Intersection || family.exponent != 0) {
            // b - a is a's area less the same intersection: the reference of the swapped
            // pair is the same.
            verdicts.push_back(swapped ? JudgeOverlay(pair.b, pair.a, operation, reference)
                                       : JudgeOverlay(pair.a, pair.b, operation, reference));
            continue;
        }
        // An exception from the clip becomes a verdict for this order, so the other order and the
        // later seeds still run.
        try {
            verdicts.push_back(
                JudgePieces(swapped ? ClipPieces(pair.b, pair.a) : ClipPieces(pair.a, pair.b), reference));
        } catch (const std::exception& error) {
            verdicts.push_back({Category::Refused, error.what(), reference.split});
        }
        // The overlay's intersection is given out too: it must be as valid and as large.
        if (!IsFailure(verdicts.back().category)) {
            // Judged only when the clip itself passed, so a failure of the clip is never covered
            // by one of the overlay.
            Verdict overlay = swapped ? JudgeOverlay(pair.b, pair.a, operation, reference)
                                      : JudgeOverlay(pair.a, pair.b, operation, reference);
            if (IsFailure(overlay.category)) {
                overlay.detail = "overlay: " + overlay.detail;
                // Replaces the passing verdict instead of adding one: the list must keep exactly
                // one verdict per order.
                verdicts.back() = std::move(overlay);
            }
        }
    }
    return verdicts;
}

// Unlike JudgePair, no reference is handed over; JudgeSetOverlay gets just the two sets in the
// order to be tested and the operation.
std::vector<Verdict> JudgeSetPair(const SetPair& pair, const std::vector<ArgumentOrder>& orders,
                                  Operation operation)
{
    std::vector<Verdict> verdicts;
    for (const ArgumentOrder order : orders)
        verdicts.push_back(order == ArgumentOrder::Swapped ? JudgeSetOverlay(pair.b, pair.a, operation)
                                                           : JudgeSetOverlay(pair.a, pair.b, operation));
    return verdicts;
}

// The intersection through Start Clipping, any other operation through the overlay of the
// two rings it was given.
std::vector<Verdict> JudgeScene(SceneController& controller, const SceneFamily& family, std::uint32_t seed,
                                int steps, const std::vector<ArgumentOrder>& orders, Operation operation)
{
    std::vector<Verdict> verdicts;
    for (const ArgumentOrder order : orders) {
        // Each order runs the scene anew, and the lines below read the scene this run left in the
        // controller.
        RunScene(controller, family, seed, steps, order);
        if (operation == Operation::Intersection) {
            verdicts.push_back(JudgeClippedScene(controller.GetScene()));
            continue;
        }
        // Read after the run. There is no swap here as there is for the pairs, because the order
        // already went into RunScene.
        const RingPair rings = ClippedSceneRings(controller.GetScene());
        verdicts.push_back(JudgeSetOverlay({{rings.a, {}}}, {{rings.b, {}}}, operation));
    }
    return verdicts;
}

// Writes one line such as "FAIL random ab seed=17 steps=40: ", then the category and the detail.
// The lead carries its own trailing space, and the steps part is left out where steps is not set.
void PrintVerdict(const char* lead, std::string_view family, ArgumentOrder order, std::uint32_t seed,
                  std::optional<int> steps, const Verdict& verdict)
{
    const std::string stepsText = steps ? " steps=" + std::to_string(*steps) : std::string();
    std::printf("%s%.*s %.*s seed=%u%s: %.*s: %s\n", lead, static_cast<int>(family.size()), family.data(),
                static_cast<int>(OrderName(order).size()), OrderName(order).data(), seed, stepsText.c_str(),
                static_cast<int>(CategoryName(verdict.category).size()),
                CategoryName(verdict.category).data(), verdict.detail.c_str());
}

// Judges or dumps a single seed. A dump returns 0 without judging; otherwise the result is 1 if
// any order failed. The known and tolerated lists are not consulted here, so a listed failure
// still gives 1.
int RunOne(SceneController& controller, const Options& options)
{
    // Random is the default family. Otherwise the set holds exactly one name, as ParseOptions has
    // made sure, and the view points into options, which outlives this call.
    const std::string_view name =
        options.families.empty() ? std::string_view("random") : *options.families.begin();
    const std::uint32_t seed = *options.seed;
    std::vector<Verdict> verdicts;
    std::optional<int> steps;
    // Pairs and sets are looked up first, and what is neither is taken as a scene family.
    if (const PairFamily* pairs = FindPairFamily(name)) {
        const RingPair pair = MakePair(*pairs, seed);
        if (options.dump) {
            DumpPair(stdout, pair);
            return 0;
        }
        verdicts = JudgePair(*pairs, pair, options.orders, options.operations.front());
    } else if (const SetFamily* sets = FindSetFamily(name)) {
        const SetPair pair = MakeSetPair(*sets, seed);
        if (options.dump) {
            DumpSetPair(stdout, pair);
            return 0;
        }
        verdicts = JudgeSetPair(pair, options.orders, options.operations.front());
    } else {
        // Dereferenced without a test: a name from the command line has passed IsFamily and was in
        // neither of the other tables. The default name relies on the scene table having an entry
        // called "random".
        const SceneFamily& family = *FindSceneFamily(name);
        // A --steps value overrides the count the family derives from the seed.
        steps = options.steps.value_or(family.steps(seed));
        if (options.dump) {
            // One dump shows one order, the first asked for, which is "ab" unless --order says
            // otherwise.
            RunScene(controller, family, seed, *steps, options.orders.front());
            DumpScene(stdout, controller.GetScene());
            return 0;
        }
        verdicts = JudgeScene(controller, family, seed, *steps, options.orders, options.operations.front());
    }
    int status = 0;
    // The judges push one verdict per order, so index k names the same order in both lists.
    for (std::size_t k = 0; k < verdicts.size(); ++k) {
        PrintVerdict("", name, options.orders[k], seed, steps, verdicts[k]);
        status |= IsFailure(verdicts[k].category) ? 1 : 0;
    }
    return status;
}

// Gathers the verdicts of one family under one operation into its own block of rows in the shared
// table. The constructor adds the rows, one per order, and Add then fills them seed by seed. The
// options and the table must outlive the object, which keeps only references to them.
class Tally {
public:
    // m_first takes the table's size before the body adds rows. With two orders, the third Tally
    // therefore owns rows 4 and 5.
    Tally(const Options& options, std::string_view operation, std::string_view family,
          std::vector<FamilyCounts>& counts)
        : m_options(options), m_family(family), m_first(counts.size())
    {
        for (const ArgumentOrder order : options.orders)
            counts.push_back({operation, family, order});
        m_counts = &counts;
    }

    // Counts and reports one seed's verdicts, one per order; false on an untolerated failure.
    bool Add(std::uint32_t seed, std::optional<int> steps, const std::vector<Verdict>& verdicts)
    {
        // The key holds neither order nor operation, so "random:17" covers that seed in both
        // orders and under every operation.
        const bool known = m_options.known.contains(std::string(m_family) + ":" + std::to_string(seed));
        const bool tolerated = known || m_options.tolerated.contains(m_family);
        bool passed = true;
        for (std::size_t k = 0; k < verdicts.size(); ++k) {
            // Looked up by index each time, since the rows may move when the table grows.
            FamilyCounts& tally = (*m_counts)[m_first + k];
            const Verdict& verdict = verdicts[k];
            ++tally.runs;
            // Tolerated failures are counted like others, so the summary still shows them.
            ++tally.byCategory[static_cast<std::size_t>(verdict.category)];
            tally.referencesSplit += verdict.referencesSplit ? 1 : 0;
            // The intersection's lines read as they always have; another operation is named.
            const std::string operation =
                tally.operation == NameOf(Operation::Intersection) ? "" : std::string(tally.operation) + " ";
            // A listed seed that no longer fails is pointed out, but this does not fail the run.
            if (known && !IsFailure(verdict.category))
                PrintVerdict(("now exact: " + operation).c_str(), m_family, tally.order, seed, steps,
                             verdict);
            if (IsFailure(verdict.category)) {
                // One untolerated failure keeps this false for the rest of the loop, while the
                // remaining orders are still counted and printed.
                passed = passed && tolerated;
                PrintVerdict(((tolerated ? "tolerated " : "FAIL ") + operation).c_str(), m_family,
                             tally.order, seed, steps, verdict);
            }
        }
        // Output to a file or pipe is buffered, so without this a crash in a later seed could lose
        // the lines already reported.
        std::fflush(stdout);
        return passed;
    }

private:
    const Options& m_options;
    std::string_view m_family;
    // Index of the first row that belongs to this family and operation.
    std::size_t m_first;
    std::vector<FamilyCounts>* m_counts = nullptr;
};

// An empty family list means all of them, and --except wins over --family when both give the same
// name.
bool Selected(const Options& options, std::string_view name)
{
    return (options.families.empty() || options.families.contains(name)) && !options.excepted.contains(name);
}

// The first rule that applies decides: a fixed count, then the pair count, then the count for
// random or for the rest. With --pair-seeds 50, a pair family whose fixed count is 12 still runs
// 12 seeds. The polygon sets are passed as pairs too.
std::uint32_t SeedCount(const Options& options, std::string_view name, int fixedCount, bool pairs)
{
    if (fixedCount > 0)
        return static_cast<std::uint32_t>(fixedCount);
    if (pairs)
        return options.pairSeeds.value_or(options.familySeeds);
    return name == "random" ? options.randomSeeds : options.familySeeds;
}

// Prints the categories from the highest value down to 0. The heading and the rows loop the same
// way, and both must change together or the numbers land under the wrong names.
void PrintSummary(const std::vector<FamilyCounts>& counts)
{
    std::printf("%-12s %-9s %5s %7s", "operation", "family", "order", "runs");
    for (int c = CATEGORY_COUNT - 1; c >= 0; --c)
        std::printf(" %12.*s", static_cast<int>(CategoryName(static_cast<Category>(c)).size()),
                    CategoryName(static_cast<Category>(c)).data());
    std::printf(" %12s\n", "ref-split");
    for (const FamilyCounts& tally : counts) {
        std::printf("%-12.*s %-9.*s %5.*s %7d", static_cast<int>(tally.operation.size()),
                    tally.operation.data(), static_cast<int>(tally.family.size()), tally.family.data(),
                    static_cast<int>(OrderName(tally.order).size()), OrderName(tally.order).data(),
                    tally.runs);
        for (int c = CATEGORY_COUNT - 1; c >= 0; --c)
            std::printf(" %12d", tally.byCategory[static_cast<std::size_t>(c)]);
        std::printf(" %12d\n", tally.referencesSplit);
    }
}

// Runs every selected family of one kind over its seeds; judge(family, seed, steps)
// gives the verdicts of one seed, steps set where the family has them.
template <typename Family, typename Judge>
bool RunFamilies(std::span<const Family> families, bool pairs, Operation operation, const Options& options,
                 std::vector<FamilyCounts>& counts, Judge judge)
{
    // Turns false at the first untolerated failure, but the loops go on through every selected
    // family and seed.
    bool passed = true;
    for (const Family& family : families) {
        if (!Selected(options, family.name))
            continue;
        // Made before the seeds run, so a selected family has its rows in the summary even with a
        // seed count of zero.
        Tally tally(options, NameOf(operation), family.name, counts);
        // A fixed count stands for seeds 1 up to that count, whatever --seeds gives as the first.
        const std::uint32_t first = family.fixedCount > 0 ? 1 : options.firstSeed;
        const std::uint32_t count = SeedCount(options, family.name, family.fixedCount, pairs);
        // The end is exclusive: first 5 and count 100 run seeds 5 to 104.
        for (std::uint32_t seed = first; seed < first + count; ++seed) {
            // Fresh for each seed; the judge fills it in by reference, and it must do so before
            // Add prints it.
            std::optional<int> steps;
            const std::vector<Verdict> verdicts = judge(family, seed, steps);
            // Add stands on the left of &&, so it still counts and prints after an earlier
            // failure.
            passed = tally.Add(seed, steps, verdicts) && passed;
        }
    }
    return passed;
}

// Runs the three kinds of family for each operation, all into one table, and turns the outcome
// into the exit status.
int RunCheck(SceneController& controller, const Options& options)
{
    std::vector<FamilyCounts> counts;
    bool passed = true;
    for (const Operation operation : options.operations) {
        // As in RunFamilies, the call comes before passed, so that a failure in one kind does not
        // skip the next.
        passed =
            RunFamilies(SceneFamilies(), false, operation, options, counts,
                        [&](const SceneFamily& family, std::uint32_t seed, std::optional<int>& steps) {
                            // Set here so that the printed lines name the step count needed to
                            // repeat the scene.
                            steps = family.steps(seed);
                            return JudgeScene(controller, family, seed, *steps, options.orders, operation);
                        }) &&
            passed;
        passed = RunFamilies(PairFamilies(), true, operation, options, counts,
                             [&](const PairFamily& family, std::uint32_t seed, std::optional<int>&) {
                                 return JudgePair(family, MakePair(family, seed), options.orders, operation);
                             }) &&
                 passed;
        passed = RunFamilies(SetFamilies(), true, operation, options, counts,
                             [&](const SetFamily& family, std::uint32_t seed, std::optional<int>&) {
                                 return JudgeSetPair(MakeSetPair(family, seed), options.orders, operation);
                             }) &&
                 passed;
    }
    PrintSummary(counts);
    std::printf("%s\n", passed ? "clip-check: no mismatches" : "clip-check: MISMATCHES");
    return passed ? 0 : 1;
}

}  // namespace
}  // namespace clipora::clip_check

// Exits with 2 for an unusable command line, 1 for an untolerated mismatch and 0 otherwise; with
// --peer-cases the status is whatever RunPeerCases returns.
int main(int argc, char** argv)
{
    using namespace clipora;
    using namespace clipora::clip_check;
    Options options;
    // A dump needs one particular seed, so --dump without --seed is refused as well.
    if (!ParseOptions(argc, argv, options) || (options.dump && !options.seed)) {
        PrintUsage();
        return 2;
    }
    // Decided before the scene host is set up, since this mode is given only the folder and the
    // known list.
    if (options.peerCases)
        return RunPeerCases(*options.peerCases, options.known);
    // Declared before the controller, which is built on it: locals are destroyed in reverse, so
    // the host goes last.
    RecordingSceneHost host;
    host.SetViewRect(RECT{0, 0, 1280, 1024});
    SceneController controller(host);
    return options.seed ? RunOne(controller, options) : RunCheck(controller, options);
}
