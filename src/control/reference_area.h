#pragma once

#include <optional>

#include "clipping/clip_core.h"
#include "geometry/polygon_set.h"

namespace clipora {

// The area of the intersection of two simple rings as Boost.Geometry computes it, in
// plain doubles: a reference independent of the clip. Empty when Boost.Geometry gives up
// (it can, where edges are collinear only to within rounding).
std::optional<double> ReferenceIntersectionArea(const Ring& a, const Ring& b);
// The same for two valid polygon sets, holes and parts.
std::optional<double> ReferenceIntersectionArea(const PolygonSet& a, const PolygonSet& b);

}  // namespace clipora
