#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "argument_order.h"
#include "control/scene_controller.h"

namespace clipora::clip_check {

// A way of setting up the scene of one seed: the generated scene, changed by the
// family, then turned for a number of animation steps.
struct SceneFamily {
    std::string_view name;
    std::string_view description;
    // Changes the freshly reset scene (RED_INIT first, BLUE_INIT second).
    void (*shape)(Scene& scene, std::uint32_t seed);
    // The animation steps the check runs before clipping.
    int (*steps)(std::uint32_t seed);
    // A family of named scenes has exactly this many, seeds 1 to fixedCount, and maps
    // each to the generator seed it was found with.
    int fixedCount = 0;
    std::uint32_t (*generatorSeed)(std::uint32_t seed) = nullptr;
};

std::span<const SceneFamily> SceneFamilies();
const SceneFamily* FindSceneFamily(std::string_view name);

// Seeds the generator once, runs Reset Scene, lets the family change the scene,
// advances the given steps and runs Start Clipping, all through the controller. Swapped,
// the two scene polygons change places first, so the clip gets blue before red.
void RunScene(SceneController& controller, const SceneFamily& family, std::uint32_t seed, int steps,
              ArgumentOrder order = ArgumentOrder::Given);

}  // namespace clipora::clip_check
