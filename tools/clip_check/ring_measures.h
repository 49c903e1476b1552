#pragma once

#include "geometry/polygon_2d.h"

namespace clipora::clip_check {

// Unsigned area enclosed by a ring (last vertex joined to the first).
double RingArea(const VertexRing& ring);
double RingPerimeter(const VertexRing& ring);
// At least three vertices, and no two edges meet except neighbours at their shared
// vertex; a neighbour folding back along its predecessor counts as meeting.
bool IsSimpleRing(const VertexRing& ring);
// Distance from p to the nearest edge of the ring, or a huge value for an empty ring.
double DistanceToRing(const Vector_2D& p, const VertexRing& ring);

}  // namespace clipora::clip_check
