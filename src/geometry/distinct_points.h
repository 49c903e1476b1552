#pragma once

#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// For each point of a list, whether it is kept when no two kept points may coincide: a
// point is dropped when it coincides with one kept before it, as appending the points one
// by one and skipping each that coincides with one already there would. The kept points
// are searched by x, so a ring costs O(n log n) unless its points crowd within the
// tolerance of one x.
std::vector<bool> KeptDistinct(const std::vector<Vector_2D>& points);

}  // namespace clipora
