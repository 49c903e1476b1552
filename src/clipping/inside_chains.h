#pragma once

#include "geometry/polygon_2d.h"

namespace clipora {

// Whether a walk keeps the stretches that run along the other polygon's boundary
// with both interiors on the same side. Exactly one of the two walks of a clip may,
// or the shared stretch would enter the result twice.
enum class SharedStretches { Keep, Skip };

// Walks a's ring once and appends to out's children, as open chains, the stretches of
// a's boundary that lie inside b, and (when asked) those that run along b's boundary
// where both interiors lie on the same side. Chains link a's own vertex objects and
// new crossing points; they take out's line colour, width 3 and no fill.
void CollectInsideChains(const Polygon_2D& a, const Polygon_2D& b, Polygon_2D& out, SharedStretches shared);

// A new, empty chain as the walks make them: an open polyline of width 3, no fill, in
// the given line colour.
std::unique_ptr<Polygon_2D> MakeChain(COLORREF lineColor);

}  // namespace clipora
