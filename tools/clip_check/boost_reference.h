#pragma once

#include "geometry/polygon_2d.h"

namespace clipora::clip_check {

// Boost.Geometry in plain doubles: exact to rounding on generic scenes, but it can
// fail outright where edges are collinear only to within rounding. Returns the area
// of the intersection of the two baked rings; pieces holds its polygon count.
double IntersectionAreaInDoubles(const Polygon_2D& a, const Polygon_2D& b, int& pieces);

}  // namespace clipora::clip_check
