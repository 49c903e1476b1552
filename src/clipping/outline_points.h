#pragma once

#include <vector>

#include "geometry/polygon_2d.h"

namespace clipora {

// A ring's vertex positions in ring order with the head once more at the end, so that
// edge i runs from point i to point i + 1 (an empty ring has no points). A walk copies
// the other polygon's outline once: its inner loops then read consecutive values
// instead of chasing vertex pointers.
using OutlinePoints = std::vector<Vector_2D>;
OutlinePoints OutlineOf(const Polygon_2D& polygon);

}  // namespace clipora
