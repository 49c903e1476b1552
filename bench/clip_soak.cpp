// Runs Reset Scene + Start Clipping through the controller over and over and prints
// the peak resident memory early and at the end: growth means something is kept.
#include <cstdio>
#include <cstdlib>

#include "control/recording_scene_host.h"
#include "control/scene_controller.h"
#include "process_memory.h"
#include "scene/random_sequence.h"

namespace {

// Reads first and prints second, so the printing's own buffers land in the next figure.
long Report(int cycles)
{
    const long peak = clipora::bench::StatusKb("VmHWM");
    const long maxRss = clipora::bench::MaxRssKb();
    std::printf("after %5d cycles: VmHWM %ld kB, ru_maxrss %ld kB\n", cycles, peak, maxRss);
    return peak;
}

}  // namespace

int main(int argc, char** argv)
{
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 10000;
    constexpr int EARLY = 100;

    clipora::RecordingSceneHost host;
    clipora::SceneController controller(host);
    clipora::SeedRandom(1);
    int pieces = 0;
    long early = 0;
    // The first report also brings in the stream and stdio buffers before counting starts.
    Report(0);
    for (int i = 1; i <= cycles; ++i) {
        controller.ResetScene();
        host.RepaintNow();
        controller.StartClipping();
        pieces += static_cast<int>(controller.GetScene().outcome->figures.pieces);
        host.ClearRecords();  // the log would otherwise grow with every cycle
        if (i == EARLY)
            early = Report(i);
    }
    const long end = Report(cycles);
    std::printf("growth after the first %d cycles: %ld kB (%d pieces clipped)\n", EARLY, end - early, pieces);
    return 0;
}
