#include "control/ring_area.h"

namespace clipora {

double PiecesArea(const ClipResult& result)
{
    double area = 0.0;
    for (const Piece& piece : result.pieces)
        area += RingArea(piece.ring);
    return area;
}

}  // namespace clipora
