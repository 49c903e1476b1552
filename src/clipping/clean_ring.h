#pragma once

#include "clipping/clip_core.h"

namespace clipora {

// The ring as the clip reads it: consecutive points closer than TOLERANCE_2D become the
// first of them, and a vertex within TOLERANCE_2D of the line through its neighbours
// goes, until none is left (or two points are). Order and turning sense are kept.
Ring CleanRing(const Ring& ring);

}  // namespace clipora
