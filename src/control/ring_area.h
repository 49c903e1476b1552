#pragma once

#include <cstddef>

#include "clipping/clip_core.h"
#include "geometry/polygon_2d.h"
#include "geometry/ring_measures.h"

namespace clipora {

// The summed areas of the clip's pieces, as the core returns them or as Start Clipping
// keeps them in a result polygon (its own ring the first piece, its children the
// others); both through RingArea, so that one clip has one area.
double PiecesArea(const ClipResult& result);
double PiecesArea(const Polygon_2D& result);
std::size_t PieceCount(const Polygon_2D& result);

}  // namespace clipora
