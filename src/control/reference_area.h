#pragma once

#include <optional>

#include "clipping/clip_core.h"

namespace clipora {

// The area of the intersection of two simple rings as Boost.Geometry computes it, in
// plain doubles: a reference independent of the clip. Empty when Boost.Geometry gives up
// (it can, where edges are collinear only to within rounding).
std::optional<double> ReferenceIntersectionArea(const Ring& a, const Ring& b);

}  // namespace clipora
