/*
 * Orients a polygon's rings by the sign of their area, and sums area and perimeter ring by ring,
 * without clipping rings against each other.
 */
#include "geometry/polygon_set.h"

#include <algorithm>

#include "geometry/ring_measures.h"

namespace clipora {

namespace {

void TurnTo(Ring& ring, bool counterClockwise)
{
    // A zero area counts as not positive: such a ring is reversed for true, left alone for false.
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

double PolygonSetArea(const PolygonSet& set)
{
    double area = 0.0;
    // Ground shared by two polygons counts twice.
    for (const Polygon& polygon : set)
        area += PolygonArea(polygon);
    return area;
}

double PolygonSetPerimeter(const PolygonSet& set)
{
    double perimeter = 0.0;
    for (const Polygon& polygon : set) {
        perimeter += RingPerimeter(polygon.outer);
        // Holes add their length here, though PolygonArea subtracts them.
        for (const Ring& hole : polygon.holes)
            perimeter += RingPerimeter(hole);
    }
    return perimeter;
}

}  // namespace clipora
