#pragma once

// Boost.Geometry's intersection area for the files that need no more of it: without its
// headers, which take seconds to read.

#include "clipping/clip_core.h"

namespace clipora::reference {

// The area of the intersection of two rings, either orientation, in plain doubles;
// throws what Boost throws.
double BoostIntersectionArea(const Ring& a, const Ring& b);

}  // namespace clipora::reference
