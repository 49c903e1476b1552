#pragma once

#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// The joined pieces as polygons. A piece that passes one point twice (a hole touching
// its outer ring there) is cut at that point into simple rings, and a fold thinner than
// the tolerance loses its tip. A ring turning
// counter-clockwise is an outer ring; one turning clockwise is a hole of the smallest
// outer ring that contains it. Polygons and holes keep the order of the pieces.
PolygonSet AssemblePolygons(const std::vector<Piece>& pieces);

}  // namespace clipora
