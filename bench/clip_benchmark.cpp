// Times every operation of the overlay against Boost.Geometry and Clipper on the same
// inputs: the demo's own scenes, pairs of rings of each shape at growing sizes, a polygon
// with holes and a checkerboard; the intersection also through ClipPolygons and ClipRings,
// and the step-through's building at size. Ends with a table per operation of the medians
// (or the single runs) for quoting, each over the faster reference.
//
//   clip-bench [--large] [--peak] [benchmark flags]
//
// --large adds the pairs of 20 000 and 100 000 vertices and the step-through of 200 000.
// --peak runs each chosen benchmark once and reports the process's peak resident memory
// (ru_maxrss) beside what it held before the run: choose one row with --benchmark_filter
// in a fresh process for a figure that is that clip's alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_pairs.h"
#include "clipping/overlay.h"
#include "control/clip_polygons.h"
#include "control/clip_steps.h"
#include "control/operation_steps.h"
#include "demo_scenes.h"
#include "overlay_references.h"
#include "process_memory.h"
#include "reference/boost_shapes.h"

namespace clipora::bench {
namespace {
using namespace clipora::reference;

constexpr int DEMO_SCENE_COUNT = 64;
constexpr std::uint32_t DEMO_SEED = 1234;

constexpr Operation OPERATIONS[] = {Operation::Intersection, Operation::Union, Operation::Difference,
                                    Operation::ExclusiveOr};
constexpr const char* OPERATION_NAMES[] = {"intersection", "union", "difference", "xor"};

// One pair of inputs: as polygon sets, and for pairs of single rings also as the scene's
// polygons, which ClipPolygons and ClipRings take.
struct Pair {
    PolygonSet a;
    PolygonSet b;
    std::unique_ptr<ClipInputs> rings;
};
using Pairs = std::vector<Pair>;

Pair PairOfRings(std::unique_ptr<ClipInputs> rings)
{
    Pair pair;
    pair.a = {Polygon{RingOf(rings->red), {}}};
    pair.b = {Polygon{RingOf(rings->blue), {}}};
    pair.rings = std::move(rings);
    return pair;
}

// A row's inputs, made on first use: a run filtered to a few rows makes only theirs.
class Row {
public:
    Row(std::string name, std::function<Pairs()> make) : m_name(std::move(name)), m_make(std::move(make)) {}
    const std::string& Name() const { return m_name; }
    const Pairs& Inputs()
    {
        if (!m_pairs)
            m_pairs = std::make_unique<Pairs>(m_make());
        return *m_pairs;
    }

private:
    std::string m_name;
    std::function<Pairs()> m_make;
    std::unique_ptr<Pairs> m_pairs;
};

bool g_peak = false;

// Per pair per iteration, with the mean area as a check that the clips agree; in the
// peak mode also the memory held before the run and the peak.
void Finish(benchmark::State& state, std::size_t pairs, double area, long residentBefore)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pairs));
    state.counters["area"] = area / static_cast<double>(state.iterations());
    if (g_peak) {
        state.counters["before_MB"] = static_cast<double>(residentBefore) / 1024.0;
        state.counters["peak_MB"] = static_cast<double>(MaxRssKb()) / 1024.0;
    }
}

// The inputs are converted once, outside the timing.
template <typename Convert, typename Clip>
void TimeConverted(benchmark::State& state, const Pairs& pairs, Convert convert, Clip clip)
{
    using Input = decltype(convert(pairs.front().a));
    std::vector<std::pair<Input, Input>> inputs;
    for (const Pair& pair : pairs)
        inputs.emplace_back(convert(pair.a), convert(pair.b));
    const long before = g_peak ? StatusKb("VmRSS") : 0;
    double area = 0.0;
    for (auto _ : state)
        for (const auto& [a, b] : inputs)
            area += clip(a, b);
    Finish(state, inputs.size(), area, before);
}

const PolygonSet& Same(const PolygonSet& set) { return set; }

void TimeOverlay(benchmark::State& state, const Pairs& pairs, Operation operation)
{
    TimeConverted(state, pairs, Same, [operation](const PolygonSet& a, const PolygonSet& b) {
        return PolygonSetArea(Overlay(a, b, operation, OverlayRecord::AnswerOnly).polygons);
    });
}

void TimeBoost(benchmark::State& state, const Pairs& pairs, Operation operation)
{
    TimeConverted(
        state, pairs, [](const PolygonSet& set) { return reference::ToBoost(set); },
        [operation](const BoostMultiPolygon& a, const BoostMultiPolygon& b) {
            return AreaOf(reference::BoostOverlay(a, b, operation));
        });
}

void TimeClipper(benchmark::State& state, const Pairs& pairs, Operation operation)
{
    TimeConverted(
        state, pairs,
        [](const PolygonSet& set) { return reference::ToClipper(set, reference::CLIPPER_SCALE); },
        [operation](const ClipperLib::Paths& a, const ClipperLib::Paths& b) {
            return AreaOf(ClipperOverlay(a, b, operation));
        });
}

// The clip cleans and links its inputs, so each run gets fresh copies; only the clip
// and the release of its output are timed.
double TimedClip(const ClipInputs& inputs, double& area)
{
    Polygon_2D a;
    a.CopyFrom(&inputs.red);
    Polygon_2D b;
    b.CopyFrom(&inputs.blue);
    const auto start = std::chrono::steady_clock::now();
    area += ClipResultArea(*ClipPolygons(a, b).polygons.result);
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count();
}

void TimeClipPolygons(benchmark::State& state, const Pairs& pairs, Operation)
{
    const long before = g_peak ? StatusKb("VmRSS") : 0;
    double area = 0.0;
    for (auto _ : state) {
        double seconds = 0.0;
        for (const Pair& pair : pairs)
            seconds += TimedClip(*pair.rings, area);
        state.SetIterationTime(seconds);
    }
    Finish(state, pairs.size(), area, before);
}

// The core alone, on plain rings: no cleaning, no publishing, no vertex objects.
void TimeClipRings(benchmark::State& state, const Pairs& pairs, Operation)
{
    TimeConverted(
        state, pairs, [](const PolygonSet& set) { return set.front().outer; },
        [](const Ring& a, const Ring& b) { return AreaOf(ClipRings(a, b).pieces); });
}

// What entering the step-through does at size: the clip of the two rings and its steps;
// for another operation than the intersection, the overlay's run and its steps.
void TimeStepThrough(benchmark::State& state, const Pairs& pairs, Operation operation)
{
    if (operation != Operation::Intersection) {
        const SceneOperation chosen = operation == Operation::Union        ? SceneOperation::Union
                                      : operation == Operation::Difference ? SceneOperation::RedMinusBlue
                                                                           : SceneOperation::ExclusiveOr;
        TimeConverted(state, pairs, Same, [chosen](const PolygonSet& a, const PolygonSet& b) {
            const ClipStepThrough through = OperationStepThrough(a, b, chosen);
            benchmark::DoNotOptimize(through.steps.data());
            return PolygonSetArea(through.operation.polygons);
        });
        return;
    }
    TimeConverted(
        state, pairs, [](const PolygonSet& set) { return set.front().outer; },
        [](const Ring& a, const Ring& b) {
            const ClipResult result = ClipRings(a, b);
            const std::vector<ClipStep> steps = BuildClipSteps(result.ringA, result.ringB, result);
            benchmark::DoNotOptimize(steps.data());
            return AreaOf(result.pieces);
        });
}

// The clips compared, in the table's column order; the references come last.
struct Clip {
    const char* name;
    void (*time)(benchmark::State&, const Pairs&, Operation);
    bool ringsOnly;  // takes pairs of single rings, and only intersects
    bool manualTime;
    bool reference;
};
constexpr Clip CLIPS[] = {
    {"Overlay", TimeOverlay, false, false, false},    {"ClipPolygons", TimeClipPolygons, true, true, false},
    {"ClipRings", TimeClipRings, true, false, false}, {"Boost", TimeBoost, false, false, true},
    {"Clipper", TimeClipper, false, false, true},
};
constexpr Clip STEP_THROUGH = {"StepThrough", TimeStepThrough, true, false, false};

std::string BenchmarkName(const std::string& row, const Clip& clip, std::size_t operation)
{
    return row + "/" + clip.name + "/" + OPERATION_NAMES[operation];
}

void Register(Row& row, const Clip& clip, std::size_t operation)
{
    benchmark::internal::Benchmark* b =
        benchmark::RegisterBenchmark(BenchmarkName(row.Name(), clip, operation).c_str(),
                                     [&row, &clip, operation](benchmark::State& state) {
                                         clip.time(state, row.Inputs(), OPERATIONS[operation]);
                                     });
    b->Unit(benchmark::kMicrosecond);
    if (clip.manualTime)
        b->UseManualTime();
    if (g_peak)
        b->Iterations(1)->Repetitions(1);
}

// Every clip that takes the row, for every operation it computes.
void RegisterRow(Row& row, bool rings)
{
    for (const Clip& clip : CLIPS)
        for (std::size_t op = 0; op < std::size(OPERATIONS); ++op)
            if (!clip.ringsOnly || (rings && OPERATIONS[op] == Operation::Intersection))
                Register(row, clip, op);
}

Pairs DemoPairs()
{
    Pairs pairs;
    for (auto& scene : MakeDemoScenes(DEMO_SCENE_COUNT, DEMO_SEED))
        pairs.push_back(PairOfRings(std::move(scene)));
    return pairs;
}

Pairs BenchPair(std::string_view shape, int n)
{
    auto rings = std::make_unique<ClipInputs>();
    MakeBenchPair(shape, n, *rings);
    Pairs pairs;
    pairs.push_back(PairOfRings(std::move(rings)));
    return pairs;
}

Pairs SetPair(void (*make)(PolygonSet&, PolygonSet&))
{
    Pairs pairs(1);
    make(pairs[0].a, pairs[0].b);
    return pairs;
}

Pairs CircleAndSquare(int n)
{
    Pairs pairs(1);
    Ring circle;
    Ring square;
    MakeCircleAndSquare(n, circle, square);
    pairs[0].a = {Polygon{circle, {}}};
    pairs[0].b = {Polygon{square, {}}};
    return pairs;
}

// Keeps each run's time per iteration, the median where runs are repeated.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_times[name] = {run.GetAdjustedRealTime(), true};
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !m_times[name].median)
                m_times[name] = {run.GetAdjustedRealTime(), false};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Per operation, one line per row: every clip's time in µs, then each of ours over the
    // faster reference.
    void PrintTables(const std::vector<std::unique_ptr<Row>>& rows) const
    {
        for (std::size_t op = 0; op < std::size(OPERATIONS); ++op) {
            std::printf("\n%-18s", OPERATION_NAMES[op]);
            for (const Clip& clip : CLIPS)
                std::printf(" %14s", clip.name);
            for (const Clip& clip : CLIPS)
                if (!clip.reference)
                    std::printf(" %9.9s/ref", clip.name);
            std::printf("\n");
            for (const auto& row : rows)
                PrintRow(row->Name(), op);
        }
        PrintSteps(rows);
    }

private:
    double TimeOf(const std::string& name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0.0 : found->second.time;
    }

    void PrintRow(const std::string& row, std::size_t op) const
    {
        double times[std::size(CLIPS)] = {};
        double faster = 0.0;
        bool any = false;
        for (std::size_t c = 0; c < std::size(CLIPS); ++c) {
            times[c] = TimeOf(BenchmarkName(row, CLIPS[c], op));
            any |= times[c] > 0.0;
            if (CLIPS[c].reference && times[c] > 0.0 && (faster == 0.0 || times[c] < faster))
                faster = times[c];
        }
        if (!any)
            return;
        std::printf("%-18s", row.c_str());
        for (const double t : times)
            t > 0.0 ? std::printf(" %11.1f us", t) : std::printf(" %14s", "-");
        for (std::size_t c = 0; c < std::size(CLIPS); ++c)
            if (!CLIPS[c].reference)
                times[c] > 0.0 && faster > 0.0 ? std::printf(" %13.2f", times[c] / faster)
                                               : std::printf(" %13s", "-");
        std::printf("\n");
    }

    void PrintSteps(const std::vector<std::unique_ptr<Row>>& rows) const
    {
        bool header = false;
        for (const auto& row : rows) {
            double times[std::size(OPERATIONS)] = {};
            bool any = false;
            for (std::size_t op = 0; op < std::size(OPERATIONS); ++op) {
                times[op] = TimeOf(BenchmarkName(row->Name(), STEP_THROUGH, op));
                any |= times[op] > 0.0;
            }
            if (!any)
                continue;
            if (!header) {
                std::printf("\n%-18s", "step-through");
                for (const char* name : OPERATION_NAMES)
                    std::printf(" %14s", name);
                std::printf("\n");
            }
            header = true;
            std::printf("%-18s", row->Name().c_str());
            for (const double t : times)
                t > 0.0 ? std::printf(" %11.1f us", t) : std::printf(" %14s", "-");
            std::printf("\n");
        }
    }

    struct Time {
        double time = 0.0;
        bool median = false;
    };
    std::map<std::string, Time> m_times;
};

// Takes our own flags out of the arguments before the benchmark library reads them.
bool TakeFlag(int& argc, char** argv, const char* flag)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) {
            for (int k = i; k + 1 < argc; ++k)
                argv[k] = argv[k + 1];
            --argc;
            return true;
        }
    return false;
}

}  // namespace
}  // namespace clipora::bench

int main(int argc, char** argv)
{
    using namespace clipora::bench;
    const bool large = TakeFlag(argc, argv, "--large");
    g_peak = TakeFlag(argc, argv, "--peak");
    std::vector<std::unique_ptr<Row>> rows;
    rows.push_back(std::make_unique<Row>("Demo", DemoPairs));
    RegisterRow(*rows.back(), true);
    std::vector<int> sizes(PairSizes().begin(), PairSizes().end());
    if (large)
        sizes.insert(sizes.end(), LargePairSizes().begin(), LargePairSizes().end());
    for (const std::string_view shape : PairShapes())
        for (const int n : sizes) {
            rows.push_back(std::make_unique<Row>(std::string(shape) + "/" + std::to_string(n),
                                                 [shape, n] { return BenchPair(shape, n); }));
            // The scene's own clip is kept to the sizes it always ran.
            RegisterRow(*rows.back(), n <= PairSizes().back());
        }
    rows.push_back(std::make_unique<Row>("holes/100", [] { return SetPair(MakeHolesPair); }));
    RegisterRow(*rows.back(), false);
    rows.push_back(std::make_unique<Row>("checkerboard/50", [] { return SetPair(MakeCheckerboardPair); }));
    RegisterRow(*rows.back(), false);
    std::vector<int> stepSizes{5000, 20000};
    if (large)
        stepSizes.push_back(200000);
    for (const int n : stepSizes) {
        rows.push_back(
            std::make_unique<Row>("steps/" + std::to_string(n), [n] { return CircleAndSquare(n); }));
        // The intersection, and a union and a difference through the overlay's run.
        for (const std::size_t op : {0, 1, 2})
            Register(*rows.back(), STEP_THROUGH, op);
    }
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTables(rows);
    benchmark::Shutdown();
    return 0;
}
