#pragma once

#include "geometry/polygon_2d.h"

namespace clipora {

// Where a stretch of one polygon runs within a few tolerances of an edge of the other,
// converging or drifting across the tolerance, the two walks sample it at different
// points and may both let it go, each taking it for the other's: the join then leaves
// pieces open, and an open ring closes straight across the intersection. Each open
// piece of the result is closed along a's or b's boundary, from its last vertex to the
// first vertex of an open piece (itself, or another that it then takes in), passing
// the fewest ring vertices, all inside the other polygon. Each bridge that passes ring
// vertices is added, as an open chain, to the outline of the polygon it runs along.
void BridgeOpenPieces(Polygon_2D& result, const Polygon_2D& a, const Polygon_2D& b, Polygon_2D& aOutline,
                      Polygon_2D& bOutline);

}  // namespace clipora
