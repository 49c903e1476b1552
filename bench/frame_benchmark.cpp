// One full frame of the clipped scene at 1920x1080 (the whole buffer filled, the scene
// rendered and the whole buffer copied out) and the frame as the view paints it, each
// beside a bare fill of the same buffer; prints the ratios.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "control/recording_scene_host.h"
#include "control/scene_controller.h"
#include "scene/random_sequence.h"
#include "scene/scene_state.h"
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

// The six entries: two polygons, the clip result, the two drifting pieces, the result again.
void BuildClippedScene()
{
    static RecordingSceneHost host;
    host.SetViewRect(AREA);
    SeedRandom(SEED);
    SceneController controller(host);
    controller.ResetScene();
    controller.StartClipping();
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
    BuildClippedScene();
    if (g_sceneList.size() != 6)
        state.SkipWithError("the clipped scene did not build");
    QImage& buffer = BackBuffer();
    QImage window(AREA.right, AREA.bottom, QImage::Format_RGB32);
    for (auto _ : state) {
        RenderScene(buffer, AREA);
        QPainter painter(&window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), buffer);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    ClearScene();
}
BENCHMARK(FullFrame)->Unit(benchmark::kMicrosecond);

// The frame as the view paints it while animating: the background restored and the
// window updated only where the last frame or this one draws.
void ViewFrame(benchmark::State& state)
{
    BuildClippedScene();
    QImage& buffer = BackBuffer();
    buffer.fill(ToQColor(BACKGROUND_COLOR));
    QImage window(AREA.right, AREA.bottom, QImage::Format_RGB32);
    QRect drawnExtent;
    for (auto _ : state) {
        const QRect changed = RenderFrame(buffer, drawnExtent);
        QPainter painter(&window);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(changed, buffer, changed);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    ClearScene();
}
BENCHMARK(ViewFrame)->Unit(benchmark::kMicrosecond);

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
