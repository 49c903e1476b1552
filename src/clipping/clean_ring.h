#pragma once

#include <cstddef>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// The indices of the points the clip keeps of a ring, in order: a point closer than
// TOLERANCE_2D to the one kept before it goes, and so does a vertex within TOLERANCE_2D
// of the line through its neighbours, provided every point gone between those
// neighbours lies within it too, so that the ring moves by less than the tolerance
// however many go in a row. At least two points are kept, unless all coincide.
std::vector<std::size_t> KeptPoints(const Ring& ring);

// The ring of the points KeptPoints keeps.
Ring CleanRing(const Ring& ring);

}  // namespace clipora
