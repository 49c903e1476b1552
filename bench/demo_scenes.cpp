#include "demo_scenes.h"

#include "control/recording_scene_host.h"
#include "control/scene_controller.h"
#include "scene/random_sequence.h"

namespace clipora::bench {

std::vector<std::unique_ptr<ClipInputs>> MakeDemoScenes(int count, std::uint32_t seed)
{
    RecordingSceneHost host;
    host.m_bPlaying = 0;  // so Next Scene steps
    SceneController controller(host);
    SeedRandom(seed);
    std::vector<std::unique_ptr<ClipInputs>> scenes;
    for (int i = 0; i < count; ++i) {
        controller.ResetScene();
        // Scenes clipped right after a reset and at every later moment of the turn.
        const int steps = (i * 37) % 120;
        for (int s = 0; s < steps; ++s)
            controller.NextScene();
        auto inputs = std::make_unique<ClipInputs>();
        CopyBaked(controller.GetScene().Input(1), inputs->blue);
        CopyBaked(controller.GetScene().Input(0), inputs->red);
        scenes.push_back(std::move(inputs));
    }
    return scenes;
}

}  // namespace clipora::bench
