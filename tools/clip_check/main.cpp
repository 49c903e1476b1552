// clip-check: compares Start Clipping's result with Boost.Geometry's exact
// intersection over a range of seeds and the degenerate scene families, or prints
// one scene as text (--seed S --steps N --dump).

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "control/recording_scene_host.h"
#include "scene/scene_state.h"
#include "scene_dump.h"
#include "scene_families.h"
#include "scene_verdict.h"

namespace clipora::clip_check {
namespace {

struct Options {
    std::uint32_t firstSeed = 1;
    std::uint32_t randomSeeds = 3000;
    std::uint32_t familySeeds = 300;
    std::set<std::string, std::less<>> families;   // empty: all
    std::set<std::string, std::less<>> tolerated;  // reported, not failed on
    std::set<std::string, std::less<>> known;      // "family:seed" scenes known to fail
    std::optional<std::uint32_t> seed;
    std::optional<int> steps;
    bool dump = false;
};

void PrintUsage()
{
    std::fputs("usage: clip-check [--seeds FIRST:COUNT] [--family-seeds COUNT] [--family NAME]... "
               "[--tolerate NAME]...\n"
               "                  [--known FAMILY:SEED]...\n"
               "       clip-check --seed S [--steps N] [--family NAME] [--dump]\n"
               "Families:\n",
               stderr);
    for (const SceneFamily& family : SceneFamilies())
        std::fprintf(stderr, "  %-9.*s %.*s\n", static_cast<int>(family.name.size()), family.name.data(),
                     static_cast<int>(family.description.size()), family.description.data());
}

bool ParseUnsigned(const char* text, std::uint32_t& value)
{
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text, &end, 10);
    value = static_cast<std::uint32_t>(parsed);
    return end != text && *end == '\0';
}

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
        if (value == nullptr)
            return false;
        ++i;
        if (arg == "--seeds") {
            const char* colon = std::strchr(value, ':');
            if (colon == nullptr || !ParseUnsigned(std::string(value, colon).c_str(), options.firstSeed) ||
                !ParseUnsigned(colon + 1, options.randomSeeds))
                return false;
        } else if (arg == "--family-seeds" && ParseUnsigned(value, number)) {
            options.familySeeds = number;
        } else if ((arg == "--family" || arg == "--tolerate") && FindSceneFamily(value) != nullptr) {
            (arg == "--family" ? options.families : options.tolerated).insert(value);
        } else if (arg == "--known") {
            options.known.insert(value);
        } else if (arg == "--seed" && ParseUnsigned(value, number)) {
            options.seed = number;
        } else if (arg == "--steps" && ParseUnsigned(value, number)) {
            options.steps = static_cast<int>(number);
        } else {
            return false;
        }
    }
    return options.families.size() <= 1 || !options.seed;
}

struct FamilyCounts {
    const SceneFamily* family = nullptr;
    int scenes = 0;
    std::array<int, CATEGORY_COUNT> byCategory{};
    int referencesSplit = 0;
};

bool IsFailure(Category category)
{
    return category != Category::Match && category != Category::TouchingPieces;
}

int RunOne(SceneController& controller, const Options& options)
{
    const SceneFamily& family =
        *FindSceneFamily(options.families.empty() ? std::string_view("random") : *options.families.begin());
    const std::uint32_t seed = *options.seed;
    const int steps = options.steps.value_or(family.steps(seed));
    RunScene(controller, family, seed, steps);
    if (options.dump) {
        DumpScene(stdout);
        return 0;
    }
    const Verdict verdict = JudgeClippedScene();
    std::printf("%.*s seed=%u steps=%d: %.*s %s\n", static_cast<int>(family.name.size()), family.name.data(),
                seed, steps, static_cast<int>(CategoryName(verdict.category).size()),
                CategoryName(verdict.category).data(), verdict.detail.c_str());
    return IsFailure(verdict.category) ? 1 : 0;
}

int RunCheck(SceneController& controller, const Options& options)
{
    std::vector<FamilyCounts> counts;
    bool failed = false;
    for (const SceneFamily& family : SceneFamilies()) {
        if (!options.families.empty() && !options.families.contains(family.name))
            continue;
        FamilyCounts& tally = counts.emplace_back();
        tally.family = &family;
        const bool toleratedFamily = options.tolerated.contains(family.name);
        const std::uint32_t seeds = family.name == "random" ? options.randomSeeds : options.familySeeds;
        for (std::uint32_t seed = options.firstSeed; seed < options.firstSeed + seeds; ++seed) {
            const int steps = family.steps(seed);
            RunScene(controller, family, seed, steps);
            const Verdict verdict = JudgeClippedScene();
            ++tally.scenes;
            ++tally.byCategory[static_cast<std::size_t>(verdict.category)];
            tally.referencesSplit += verdict.referencesSplit ? 1 : 0;
            const bool known = options.known.contains(std::string(family.name) + ":" + std::to_string(seed));
            const bool tolerated = toleratedFamily || known;
            if (known && !IsFailure(verdict.category))
                std::printf("now exact: %.*s seed=%u\n", static_cast<int>(family.name.size()),
                            family.name.data(), seed);
            if (IsFailure(verdict.category)) {
                failed = failed || !tolerated;
                std::printf("%s %.*s seed=%u steps=%d: %.*s: %s\n", tolerated ? "tolerated" : "FAIL",
                            static_cast<int>(family.name.size()), family.name.data(), seed, steps,
                            static_cast<int>(CategoryName(verdict.category).size()),
                            CategoryName(verdict.category).data(), verdict.detail.c_str());
            }
        }
    }
    std::printf("%-9s %7s", "family", "scenes");
    for (int c = CATEGORY_COUNT - 1; c >= 0; --c)
        std::printf(" %13.*s", static_cast<int>(CategoryName(static_cast<Category>(c)).size()),
                    CategoryName(static_cast<Category>(c)).data());
    std::printf(" %13s\n", "ref-split");
    for (const FamilyCounts& tally : counts) {
        std::printf("%-9.*s %7d", static_cast<int>(tally.family->name.size()), tally.family->name.data(),
                    tally.scenes);
        for (int c = CATEGORY_COUNT - 1; c >= 0; --c)
            std::printf(" %13d", tally.byCategory[static_cast<std::size_t>(c)]);
        std::printf(" %13d\n", tally.referencesSplit);
    }
    std::printf("%s\n", failed ? "clip-check: MISMATCHES" : "clip-check: no mismatches");
    return failed ? 1 : 0;
}

}  // namespace
}  // namespace clipora::clip_check

int main(int argc, char** argv)
{
    using namespace clipora;
    using namespace clipora::clip_check;
    Options options;
    if (!ParseOptions(argc, argv, options) || (options.dump && !options.seed)) {
        PrintUsage();
        return 2;
    }
    RecordingSceneHost host;
    host.SetViewRect(RECT{0, 0, 1280, 1024});
    SceneController controller(host);
    const int status = options.seed ? RunOne(controller, options) : RunCheck(controller, options);
    ClearScene();
    return status;
}
