#include "geometry/polygon_set.h"

#include <algorithm>

#include "geometry/ring_measures.h"

namespace clipora {

namespace {

void TurnTo(Ring& ring, bool counterClockwise)
{
    if ((TwiceSignedArea(ring) > 0.0) != counterClockwise)
        std::reverse(ring.begin(), ring.end());
}

}  // namespace

Polygon Oriented(Polygon polygon)
{
    TurnTo(polygon.outer, true);
    for (Ring& hole : polygon.holes)
        TurnTo(hole, false);
    return polygon;
}

double PolygonArea(const Polygon& polygon)
{
    double area = RingArea(polygon.outer);
    for (const Ring& hole : polygon.holes)
        area -= RingArea(hole);
    return area;
}

}  // namespace clipora
