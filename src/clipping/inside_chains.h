#pragma once

#include "geometry/polygon_2d.h"

namespace clipora {

// Walks a's ring once and appends to out's children, as open chains, the stretches of
// a's boundary that lie inside b or on its boundary. Chains link a's own vertex objects
// and new crossing points; they take out's line colour, width 3 and no fill.
void CollectInsideChains(const Polygon_2D& a, const Polygon_2D& b, Polygon_2D& out);

}  // namespace clipora
