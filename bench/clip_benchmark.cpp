// Times the clip against Boost.Geometry and Clipper on the same inputs: the demo's own
// scenes, and pairs of rings of each shape at growing sizes. Ends with a table of the
// medians (or the single runs) for quoting.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_pairs.h"
#include "clipping/clip_polygons.h"
#include "demo_scenes.h"
#include "reference/reference_clippers.h"

namespace clipora::bench {
namespace {
using namespace clipora::reference;

constexpr int DEMO_SCENE_COUNT = 64;
constexpr std::uint32_t DEMO_SEED = 1234;

// The clip cleans and links its inputs, so each run gets fresh copies; only the clip
// and the release of its output are timed.
double TimedClip(const ClipInputs& inputs, double& area)
{
    Polygon_2D a;
    a.CopyFrom(&inputs.red);
    Polygon_2D b;
    b.CopyFrom(&inputs.blue);
    const auto start = std::chrono::steady_clock::now();
    area += ClipResultArea(*ClipPolygons(a, b).result);
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count();
}

void SetScenesPerIteration(benchmark::State& state, std::size_t scenes, double area)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * scenes));
    state.counters["area"] = area / static_cast<double>(state.iterations());
}

using SceneSet = std::vector<const ClipInputs*>;

void TimeClipPolygons(benchmark::State& state, const SceneSet& scenes)
{
    double area = 0.0;
    for (auto _ : state) {
        double seconds = 0.0;
        for (const ClipInputs* s : scenes)
            seconds += TimedClip(*s, area);
        state.SetIterationTime(seconds);
    }
    SetScenesPerIteration(state, scenes.size(), area);
}

// The references and the core get their inputs converted once, outside the timing.
template <typename Convert, typename Intersect>
void TimeConverted(benchmark::State& state, const SceneSet& scenes, Convert convert, Intersect intersect)
{
    using Input = decltype(convert(scenes.front()->red));
    std::vector<std::pair<Input, Input>> inputs;
    for (const ClipInputs* s : scenes)
        inputs.emplace_back(convert(s->red), convert(s->blue));
    double area = 0.0;
    for (auto _ : state)
        for (const auto& [a, b] : inputs)
            area += AreaOf(intersect(a, b));
    SetScenesPerIteration(state, inputs.size(), area);
}

// The core alone, on plain rings: no cleaning, no publishing, no vertex objects.
void TimeClipRings(benchmark::State& state, const SceneSet& scenes)
{
    TimeConverted(state, scenes, RingOf, [](const Ring& a, const Ring& b) { return ClipRings(a, b).pieces; });
}

void TimeBoost(benchmark::State& state, const SceneSet& scenes)
{
    TimeConverted(
        state, scenes, [](const Polygon_2D& p) { return ToBoost(p); }, BoostIntersection);
}

void TimeClipper(benchmark::State& state, const SceneSet& scenes)
{
    TimeConverted(
        state, scenes, [](const Polygon_2D& p) { return ToClipper(p); }, ClipperIntersection);
}

const SceneSet& DemoScenes()
{
    static const auto owned = MakeDemoScenes(DEMO_SCENE_COUNT, DEMO_SEED);
    static const SceneSet scenes = [] {
        SceneSet set;
        for (const auto& s : owned)
            set.push_back(s.get());
        return set;
    }();
    return scenes;
}

// The clips compared, in the table's column order; the references come last.
struct Clip {
    const char* name;
    void (*time)(benchmark::State&, const SceneSet&);
    bool manualTime;
    bool reference;
};
constexpr Clip CLIPS[] = {
    {"ClipPolygons", TimeClipPolygons, true, false},
    {"ClipRings", TimeClipRings, false, false},
    {"Boost", TimeBoost, false, true},
    {"Clipper", TimeClipper, false, true},
};

void Register(const std::string& row, const Clip& clip, const SceneSet* scenes)
{
    benchmark::internal::Benchmark* b =
        benchmark::RegisterBenchmark((row + "/" + clip.name).c_str(),
                                     [&clip, scenes](benchmark::State& state) { clip.time(state, *scenes); });
    b->Unit(benchmark::kMicrosecond);
    if (clip.manualTime)
        b->UseManualTime();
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

    // One line per row: every clip's time in µs, then each of ours over the faster reference.
    void PrintTable(const std::vector<std::string>& rows) const
    {
        std::printf("\n%-16s", "pair");
        for (const Clip& clip : CLIPS)
            std::printf(" %14s", clip.name);
        for (const Clip& clip : CLIPS)
            if (!clip.reference)
                std::printf(" %9.9s/ref", clip.name);
        std::printf("\n");
        for (const std::string& row : rows) {
            double times[std::size(CLIPS)] = {};
            double faster = 0.0;
            for (std::size_t c = 0; c < std::size(CLIPS); ++c) {
                const auto found = m_times.find(row + "/" + CLIPS[c].name);
                times[c] = found == m_times.end() ? 0.0 : found->second.time;
                if (CLIPS[c].reference && times[c] > 0.0 && (faster == 0.0 || times[c] < faster))
                    faster = times[c];
            }
            if (faster == 0.0 && times[0] == 0.0)
                continue;
            std::printf("%-16s", row.c_str());
            for (const double t : times)
                t > 0.0 ? std::printf(" %11.1f us", t) : std::printf(" %14s", "-");
            for (std::size_t c = 0; c < std::size(CLIPS); ++c)
                if (!CLIPS[c].reference)
                    times[c] > 0.0 && faster > 0.0 ? std::printf(" %13.2f", times[c] / faster)
                                                   : std::printf(" %13s", "-");
            std::printf("\n");
        }
    }

private:
    struct Time {
        double time = 0.0;
        bool median = false;
    };
    std::map<std::string, Time> m_times;
};

}  // namespace
}  // namespace clipora::bench

int main(int argc, char** argv)
{
    using namespace clipora::bench;
    std::vector<std::string> rows{"Demo"};
    std::vector<std::unique_ptr<ClipInputs>> pairs;
    std::vector<std::unique_ptr<SceneSet>> sets;
    for (const Clip& clip : CLIPS)
        Register("Demo", clip, &DemoScenes());
    for (const std::string_view shape : PairShapes())
        for (const int n : PairSizes()) {
            auto& inputs = pairs.emplace_back(std::make_unique<ClipInputs>());
            MakeBenchPair(shape, n, *inputs);
            sets.push_back(std::make_unique<SceneSet>(SceneSet{inputs.get()}));
            const std::string row = std::string(shape) + "/" + std::to_string(n);
            rows.push_back(row);
            for (const Clip& clip : CLIPS)
                Register(row, clip, sets.back().get());
        }
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(rows);
    benchmark::Shutdown();
    return 0;
}
