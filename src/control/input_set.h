#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "control/scene_operation.h"
#include "geometry/polygon_2d.h"
#include "geometry/polygon_set.h"
#include "geometry/polygon_set_problem.h"
#include "scene/scene_description.h"

namespace clipora {

// A scene input holds its first ring, part 1's outer ring, as its own ring, and every
// further ring as a child in the same frame, tagged HOLE_TAG or PART_TAG; a one-ring
// input has no children at all, so it is the same object it always was.

// The input's further rings, in order.
std::vector<InputRing> MoreRingsOf(const Polygon_2D& input);
// Replaces the input's children by its further rings, drawn in its own fill.
void SetMoreRings(Polygon_2D& input, const std::vector<InputRing>& more);
bool HasSeveralRings(const Polygon_2D& input);
// Whether Start Clipping and the step-through take the ring clip for the two inputs: for
// the default intersection of one ring each. Anything else goes through the overlay.
bool TakesRingClip(SceneOperation operation, const Polygon_2D& first, const Polygon_2D& second);

// The input's rings as a set, in its vertices' own coordinates: placed in the view when
// the input is a baked copy, as Start Clipping makes it.
PolygonSet InputPolygonSet(const Polygon_2D& input);

// How refusals name the rings of scene input `index`, PartsNaming of its name: "red
// polygon" for part 1's outer ring, "red polygon, hole 1", "blue polygon, part 2".
SetNaming InputSetNaming(std::size_t index);
// The set's first fault, named as above, with its edges; nothing for a valid set.
std::optional<PolygonSetFault> InputSetFault(const PolygonSet& set, std::size_t index);

}  // namespace clipora
