#include "control/ring_area.h"

#include <cmath>

namespace clipora {

double RingArea(const Ring& ring)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector_2D& p = ring[i];
        const Vector_2D& q = ring[(i + 1) % ring.size()];
        twice += p.m_x * q.m_y - q.m_x * p.m_y;
    }
    return std::fabs(twice) / 2.0;
}

double RingPerimeter(const Ring& ring)
{
    double length = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        length += Distance(ring[i], ring[(i + 1) % ring.size()]);
    return length;
}

double PiecesArea(const ClipResult& result)
{
    double area = 0.0;
    for (const Piece& piece : result.pieces)
        area += RingArea(piece.ring);
    return area;
}

}  // namespace clipora
