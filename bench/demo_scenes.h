#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/polygon_2d.h"

namespace clipora::bench {

// The two clip inputs of one scene, baked into view coordinates.
struct ClipInputs {
    Polygon_2D red;
    Polygon_2D blue;
};

// Scenes built through the controller as a user would get them: a seeded Reset
// Scene, then some turning steps, then the baked copies that Start Clipping makes.
std::vector<std::unique_ptr<ClipInputs>> MakeDemoScenes(int count, std::uint32_t seed);

}  // namespace clipora::bench
