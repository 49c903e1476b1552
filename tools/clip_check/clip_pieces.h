#pragma once

#include <vector>

#include "clipping/clip_core.h"

namespace clipora::clip_check {

// The pieces of the intersection of two simple rings, as the clip under check gives
// them; what it throws passes through.
std::vector<Ring> ClipPieces(const Ring& a, const Ring& b);

}  // namespace clipora::clip_check
