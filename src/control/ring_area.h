#pragma once

#include "clipping/clip_core.h"
#include "geometry/ring_measures.h"

namespace clipora {

// The summed areas of the clip's pieces.
double PiecesArea(const ClipResult& result);

}  // namespace clipora
