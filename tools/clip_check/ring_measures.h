#pragma once

#include "clipping/clip_core.h"
#include "geometry/ring_measures.h"

namespace clipora::clip_check {

// At least three vertices, and no two edges meet except neighbours at their shared
// vertex; a neighbour folding back along its predecessor counts as meeting. Only edges
// whose boxes overlap are compared, so long rings cost little more than sorting.
bool IsSimpleRing(const Ring& ring);
// Distance from p to the nearest edge of the ring, or a huge value for an empty ring.
double DistanceToRing(const Vector_2D& p, const Ring& ring);

}  // namespace clipora::clip_check
