#pragma once

#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// A closed ring of points: the last point joins the first implicitly.
using Ring = std::vector<Vector_2D>;

// A polygon with holes. Oriented (see Oriented), its interior lies on the left of every
// ring, y upwards: the outer ring turns counter-clockwise, each hole clockwise. A walk
// along any ring then needs no turning sense of its own.
struct Polygon {
    Ring outer;
    std::vector<Ring> holes;
};

// Polygons whose interiors do not overlap: one input or one result of an overlay.
using PolygonSet = std::vector<Polygon>;

// The polygon with its rings turned to the orientation above.
Polygon Oriented(Polygon polygon);

// The area the outer ring encloses less that of the holes.
double PolygonArea(const Polygon& polygon);

// The area of the set's polygons, and the length of all its rings.
double PolygonSetArea(const PolygonSet& set);
double PolygonSetPerimeter(const PolygonSet& set);

}  // namespace clipora
