#pragma once

#include <cstddef>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// The indices of the points the clip keeps of a ring, in order: a point closer than
// TOLERANCE_2D to the one kept before it goes, and so does a vertex on the line through
// its kept neighbours to rounding (a vertex in the middle of a straight edge), provided
// every point gone between them lies on it too; so does a vertex between neighbours that
// coincide (the tip of a fold). Nothing farther from the line goes: a feature the
// tolerance can still tell apart stays. At least two points are kept, unless all coincide.
std::vector<std::size_t> KeptPoints(const Ring& ring);

// The ring of the points KeptPoints keeps.
Ring CleanRing(const Ring& ring);

// The points of the ring at the indices given, in that order.
Ring PointsAt(const Ring& ring, const std::vector<std::size_t>& indices);

// The indices of the points of the ring without the tips of folds thinner than
// TOLERANCE_2D (see FoldsBack), where it runs out to a point and back along itself, in
// order; a ring that was all fold keeps fewer than three points.
std::vector<std::size_t> UnfoldedPoints(const Ring& ring);

}  // namespace clipora
