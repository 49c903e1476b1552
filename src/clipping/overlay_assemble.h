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
// keep the order of the pieces. Where `edgeOrigins` is given, it gets for each polygon the
// origin of each edge (see EdgeOrigin), from the pieces' own: an edge cut or put into
// another keeps its origin, and one left where a fold's tip went names the edge it lies on.
PolygonSet AssemblePolygons(const std::vector<Piece>& pieces,
                            std::vector<PolygonOrigins>* edgeOrigins = nullptr);
// The same for pieces that are not kept: their rings are taken, not copied.
PolygonSet AssemblePolygons(std::vector<Piece>&& pieces, std::vector<PolygonOrigins>* edgeOrigins = nullptr);

// One piece cut as AssemblePolygons cuts the pieces, alone: its simple rings where it
// comes within the tolerance of itself, without its folds and slivers, as pieces with its
// chains. Each point keeps the source of the piece's point it stands at, a point put into
// an edge has none. Rings turning the other way would be holes, which a piece of the
// intersection of two simple rings encloses none of: they go.
std::vector<Piece> CutPiece(const Piece& piece);

// Pieces going out alone, each valid by itself, that the set check (PolygonSetProblem)
// refuses together, settled together where they come within the tolerance of one another
// as AssemblePolygons settles them: a place where they meet is one point of both, and a
// neck narrower than the tolerance between two is cut there. A settled piece runs through
// the chains of the pieces it was made from; pieces the set check takes stay as they were
// joined.
std::vector<Piece> SettleNearPieces(std::vector<Piece> pieces);

}  // namespace clipora
