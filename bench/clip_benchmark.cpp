// Times the Weiler-Atherton clip against Boost.Geometry and Clipper on the same
// inputs: the demo's own scenes, and staircase rings of growing size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "clipping/clip_polygons.h"
#include "demo_scenes.h"
#include "reference/reference_clippers.h"
#include "scene/scene_state.h"
#include "staircase_polygon.h"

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
    area += ClipResultArea(*ClipPolygons(a, b));
    ClearScene();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(stop - start).count();
}

void SetScenesPerIteration(benchmark::State& state, std::size_t scenes, double area)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * scenes));
    state.counters["area"] = area / static_cast<double>(state.iterations());
}

using SceneSet = std::vector<const ClipInputs*>;

// The polygon overloads of the converters.
BoostPolygon PolygonToBoost(const Polygon_2D& polygon) { return ToBoost(polygon); }
ClipperLib::Path PolygonToClipper(const Polygon_2D& polygon) { return ToClipper(polygon); }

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

// The reference libraries get their inputs converted once, outside the timing.
template <typename Convert, typename Intersect>
void TimeReference(benchmark::State& state, const SceneSet& scenes, Convert convert, Intersect intersect)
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

void BM_Demo_ClipPolygons(benchmark::State& state) { TimeClipPolygons(state, DemoScenes()); }
void BM_Demo_Boost(benchmark::State& state)
{
    TimeReference(state, DemoScenes(), PolygonToBoost, BoostIntersection);
}
void BM_Demo_Clipper(benchmark::State& state)
{
    TimeReference(state, DemoScenes(), PolygonToClipper, ClipperIntersection);
}
BENCHMARK(BM_Demo_ClipPolygons)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Demo_Boost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Demo_Clipper)->Unit(benchmark::kMicrosecond);

// Two staircases on one circle, one turned against the other, so their boundaries
// cross all the way round.
std::unique_ptr<ClipInputs> StaircasePair(benchmark::State& state)
{
    auto inputs = std::make_unique<ClipInputs>();
    const int vertexCount = static_cast<int>(state.range(0));
    const Vector_2D centre(640.0, 512.0);
    MakeStaircase(inputs->red, vertexCount, centre, 300.0, 0.0);
    MakeStaircase(inputs->blue, vertexCount, centre, 300.0, 0.3);
    return inputs;
}

void BM_Ring_ClipPolygons(benchmark::State& state)
{
    const auto inputs = StaircasePair(state);
    TimeClipPolygons(state, {inputs.get()});
}
void BM_Ring_Boost(benchmark::State& state)
{
    const auto inputs = StaircasePair(state);
    TimeReference(state, {inputs.get()}, PolygonToBoost, BoostIntersection);
}
void BM_Ring_Clipper(benchmark::State& state)
{
    const auto inputs = StaircasePair(state);
    TimeReference(state, {inputs.get()}, PolygonToClipper, ClipperIntersection);
}

void RingSizes(benchmark::internal::Benchmark* b)
{
    for (int n : {16, 32, 64, 128, 256, 512, 1000})
        b->Arg(n);
}
BENCHMARK(BM_Ring_ClipPolygons)->Apply(RingSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ring_Boost)->Apply(RingSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ring_Clipper)->Apply(RingSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace clipora::bench

BENCHMARK_MAIN();
