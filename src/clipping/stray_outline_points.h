#pragma once

#include "clipping/join_chains.h"

namespace clipora {

// The drifting outlines are copies of the walks' chains, taken before joining, so they
// still show the points the join left out as a spike: a corner a little outside the
// other boundary, say, whose stretch one walk took for a stretch along it. Each such
// outline point farther than TOLERANCE_2D from the result's boundary is replaced by
// the nearest point of that boundary, where the two walks' stretches meet. Outline
// vertices are matched to dropped points by exact position: they are copies of them.
void MoveStrayPointsOntoResult(Polygon_2D& outline, const DroppedPoints& dropped, const Polygon_2D& result);

}  // namespace clipora
