#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/scene.h"
#include "geometry/polygon_2d.h"
#include "scene/scene_description.h"

namespace clipora {

// A child of a scene input that is the ring being drawn after others of the polygon.
inline constexpr const char* OPEN_RING_TAG = "open ring";

// A fresh scene input as a scene reset makes them: 0 is "RED_INIT" in red, 1 "BLUE_INIT"
// in blue, both filled and mixed by NOT-XOR, with an empty ring.
std::shared_ptr<Polygon_2D> MakeInputPolygon(std::size_t index);

// The ring's points by value, in order.
std::vector<Vector_2D> RingPoints(const Polygon_2D& polygon);
// Replaces the ring by new vertex objects at the points; one within TOLERANCE_2D of
// the one before is left out, as the ring invariants ask.
void SetRingPoints(Polygon_2D& polygon, const std::vector<Vector_2D>& points);

// The scene's two inputs as a file keeps them, or nothing when the scene is empty.
std::optional<SceneDescription> DescribeScene(const Scene& scene);

// Why the scene input cannot turn yet: it is still being drawn, "red polygon: not closed
// yet (double-click closes it)"; nothing for a closed polygon.
std::optional<std::string> OpenInputProblem(const Polygon_2D& polygon, std::size_t index);

// Why the scene input cannot be clipped, in one line naming the polygon: not closed
// yet while it is being drawn, or RingProblem of its ring as placed in the view; for an
// input of several rings, InputSetFault of them as placed.
std::optional<std::string> ClipInputProblem(const Polygon_2D& polygon, std::size_t index);

}  // namespace clipora
