#pragma once

#include "clipping/clip_core.h"

namespace clipora {

// Unsigned area enclosed by a ring (last point joined to the first); 0 for fewer than
// three points.
double RingArea(const Ring& ring);

// The length of a ring's boundary, its closing edge included.
double RingPerimeter(const Ring& ring);

// The summed areas of the clip's pieces.
double PiecesArea(const ClipResult& result);

}  // namespace clipora
