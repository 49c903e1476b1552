#pragma once

#include "clipping/clip_core.h"

namespace clipora::clip_check {

// Boost.Geometry in plain doubles: exact to rounding on generic scenes, but it can
// fail outright where edges are collinear only to within rounding. Returns the area
// of the intersection of the two rings, or NaN where Boost gives up; pieces holds its
// polygon count.
double IntersectionAreaInDoubles(const Ring& a, const Ring& b, int& pieces);

}  // namespace clipora::clip_check
