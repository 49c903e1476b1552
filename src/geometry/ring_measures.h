#pragma once

#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// Twice the signed area of a ring (the last point joined to the first): positive when it
// turns counter-clockwise with y upwards. Summed from the first point, so that a small
// ring far from the origin keeps its digits.
double TwiceSignedArea(const std::vector<Vector_2D>& ring);

// The area a ring encloses; 0 for fewer than three points.
double RingArea(const std::vector<Vector_2D>& ring);

// The length of a ring's boundary, its closing edge included.
double RingPerimeter(const std::vector<Vector_2D>& ring);

// Whether a ring is a sliver the tolerance cannot tell from its boundary: its mean width,
// four times its area over its perimeter (the height of a thin triangle, the diameter of
// a disc), below TOLERANCE_2D. The clip leaves such pieces out.
bool ThinnerThanTolerance(const std::vector<Vector_2D>& ring);

// The same rule for a region of that area bounded by that length of boundary.
bool ThinnerThanTolerance(double area, double perimeter);

}  // namespace clipora
