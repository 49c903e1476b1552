// One full frame of the clipped scene at 1920x1080 (the whole buffer filled, the scene
// rendered and the whole buffer copied out) and the frame as the view paints it, each
// beside a bare fill of the same buffer; prints the ratios. Then the step-through of a
// circle of 5 000 to 200 000 vertices against a square: building its steps, and drawing
// its last step, which shows the most.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "clipping/clip_core.h"
#include "control/clip_step_through.h"
#include "control/clip_steps.h"
#include "control/recording_scene_host.h"
#include "control/scene_controller.h"
#include "scene/random_sequence.h"
#include "view/clip_step_overlay.h"
#include "view/device_context.h"
#include "view/qt_color.h"
#include "view/render_scene.h"

namespace {

using namespace clipora;

constexpr RECT AREA{0, 0, 1920, 1080};
constexpr std::uint32_t SEED = 20241;

QImage& BackBuffer()
{
    static QImage image(AREA.right, AREA.bottom, QImage::Format_RGB32);
    return image;
}

// The two polygons, the clip result and the two drifting pieces.
Scene BuildClippedScene()
{
    static RecordingSceneHost host;
    host.SetViewRect(AREA);
    SeedRandom(SEED);
    SceneController controller(host);
    controller.ResetScene();
    controller.StartClipping();
    return controller.GetScene();
}

void BareFill(benchmark::State& state)
{
    QImage& buffer = BackBuffer();
    for (auto _ : state) {
        DeviceContext dc(buffer);
        dc.FillRect(AREA, BACKGROUND_COLOR);
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(BareFill)->Unit(benchmark::kMicrosecond);

void FullFrame(benchmark::State& state)
{
    const Scene scene = BuildClippedScene();
    if (!scene.outcome)
        state.SkipWithError("the clipped scene did not build");
    QImage& buffer = BackBuffer();
    QImage window(AREA.right, AREA.bottom, QImage::Format_RGB32);
    for (auto _ : state) {
        RenderScene(buffer, AREA, scene);
        QPainter painter(&window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), buffer);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(FullFrame)->Unit(benchmark::kMicrosecond);

// The frame as the view paints it while animating: the background restored and the
// window updated only where the last frame or this one draws.
void ViewFrame(benchmark::State& state)
{
    const Scene scene = BuildClippedScene();
    QImage& buffer = BackBuffer();
    buffer.fill(ToQColor(BACKGROUND_COLOR));
    QImage window(AREA.right, AREA.bottom, QImage::Format_RGB32);
    QRect drawnExtent;
    for (auto _ : state) {
        const QRect changed = RenderFrame(buffer, drawnExtent, scene);
        QPainter painter(&window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(changed, buffer, changed);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(ViewFrame)->Unit(benchmark::kMicrosecond);

// A circle of `vertices` vertices against a square across it, clipped, in view pixels.
ClipStepThrough CircleAgainstSquare(int vertices)
{
    ClipStepThrough steps;
    for (int i = 0; i < vertices; ++i) {
        const double angle = 2.0 * M_PI * i / vertices;
        steps.a.push_back({960.0 + 400.0 * std::cos(angle), 540.0 + 400.0 * std::sin(angle)});
    }
    steps.b = {{660.0, 250.0}, {1260.0, 250.0}, {1260.0, 850.0}, {660.0, 850.0}};
    steps.result = ClipRings(steps.a, steps.b);
    steps.a = steps.result.ringA;
    steps.b = steps.result.ringB;
    return steps;
}

void StepThroughBuild(benchmark::State& state)
{
    const ClipStepThrough steps = CircleAgainstSquare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::vector<ClipStep> built = BuildClipSteps(steps.a, steps.b, steps.result);
        benchmark::DoNotOptimize(built.data());
    }
}
BENCHMARK(StepThroughBuild)->Arg(5000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void StepThroughDrawLast(benchmark::State& state)
{
    ClipStepThrough steps = CircleAgainstSquare(static_cast<int>(state.range(0)));
    steps.steps = BuildClipSteps(steps.a, steps.b, steps.result);
    steps.index = steps.steps.size() - 1;
    QImage& buffer = BackBuffer();
    for (auto _ : state) {
        QPainter painter(&buffer);
        DrawClipStep(painter, steps);
        painter.end();
        benchmark::DoNotOptimize(buffer.constBits());
    }
}
BENCHMARK(StepThroughDrawLast)->Arg(5000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Keeps the real time per iteration of each run, to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv)
{
    // The step's labels need fonts, which only a GUI application has; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto fill = reporter.times.find("BareFill");
    for (const char* frame : {"FullFrame", "ViewFrame"}) {
        const auto found = reporter.times.find(frame);
        if (fill != reporter.times.end() && found != reporter.times.end() && fill->second > 0.0) {
            std::printf("%s / BareFill = %.2f\n", frame, found->second / fill->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
