#pragma once

#include "geometry/polygon_2d.h"

namespace clipora {

// Unlinks, in every ring of the tree, each vertex that coincides with a neighbour or
// lies on the line through its neighbours; order and turning sense are kept.
void RemoveRedundantVertices(Polygon_2D& polygon);

}  // namespace clipora
