/*
 * Adds up and counts a clip's pieces, also when they are held as a polygon whose own ring is one
 * piece and whose children are the others.
 */
#include "control/ring_area.h"

#include "control/input_polygons.h"

namespace clipora {

double PiecesArea(const ClipResult& result)
{
    double area = 0.0;
    for (const Piece& piece : result.pieces)
        area += RingArea(piece.ring);
    return area;
}

double PiecesArea(const Polygon_2D& result)
{
    double area = RingArea(RingPoints(result));
    for (const auto& child : result.m_children)
        area += RingArea(RingPoints(*child));
    return area;
}

std::size_t PieceCount(const Polygon_2D& result)
{
    // An empty own ring is no piece: no vertices and no children give 0, a filled ring with two
    // children 3.
    return (result.m_vertices.empty() ? 0 : 1) + result.m_children.size();
}

}  // namespace clipora
