#include "geometry/ring_contains.h"

#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Whether the ray from the point towards smaller x crosses edge v-w, half-open in y.
bool RayCrosses(const Vector_2D& point, const Vector_2D& v, const Vector_2D& w)
{
    if ((v.m_y > point.m_y) == (w.m_y > point.m_y))
        return false;
    const double xc = v.m_x + (w.m_x - v.m_x) * (point.m_y - v.m_y) / (w.m_y - v.m_y);
    return xc < point.m_x;
}

}  // namespace

bool RingContains(const Ring& ring, const Vector_2D& point)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i)
        inside = inside != RayCrosses(point, ring[i], ring[i + 1 < n ? i + 1 : 0]);
    return inside;
}

RingSide SideOfRing(const Ring& ring, const Vector_2D& point)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& v = ring[i];
        const Vector_2D& w = ring[i + 1 < n ? i + 1 : 0];
        if (NearSegment(point, v, w))
            return RingSide::Near;
        inside = inside != RayCrosses(point, v, w);
    }
    return inside ? RingSide::Inside : RingSide::Outside;
}

bool NearRing(const Vector_2D& point, const Ring& ring)
{
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (NearSegment(point, ring[i], ring[i + 1 < ring.size() ? i + 1 : 0]))
            return true;
    return false;
}

}  // namespace clipora
