#pragma once

#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// The joined pieces as polygons. Where the pieces come within the tolerance of each
// other or of themselves, that place is made a shared point; an edge walked both ways
// there (two parts along each other) goes, joining them. A piece that passes one point
// twice (a hole touching its outer ring there) is cut at that point into simple rings; a
// fold thinner than the tolerance loses its tip, and a ring thinner than it goes (see
// ThinnerThanTolerance). A ring turning counter-clockwise is an outer ring; one turning
// clockwise is a hole of the smallest outer ring that contains it. Polygons and holes
// keep the order of the pieces.
PolygonSet AssemblePolygons(const std::vector<Piece>& pieces);

}  // namespace clipora
