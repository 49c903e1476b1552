#include "clip_pieces.h"

namespace clipora::clip_check {

std::vector<Ring> ClipPieces(const Ring& a, const Ring& b)
{
    std::vector<Ring> pieces;
    for (Piece& piece : ClipRings(a, b).pieces)
        pieces.push_back(std::move(piece.ring));
    return pieces;
}

}  // namespace clipora::clip_check
