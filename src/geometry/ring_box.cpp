#include "geometry/ring_box.h"

#include <algorithm>

namespace clipora {

RingBox BoxOf(const std::vector<Vector_2D>& ring)
{
    RingBox box;
    for (const Vector_2D& p : ring) {
        box.min = {std::min(box.min.m_x, p.m_x), std::min(box.min.m_y, p.m_y)};
        box.max = {std::max(box.max.m_x, p.m_x), std::max(box.max.m_y, p.m_y)};
    }
    return box;
}

bool BoxesNear(const RingBox& l, const RingBox& r)
{
    return l.min.m_x - TOLERANCE_2D <= r.max.m_x && r.min.m_x - TOLERANCE_2D <= l.max.m_x &&
           l.min.m_y - TOLERANCE_2D <= r.max.m_y && r.min.m_y - TOLERANCE_2D <= l.max.m_y;
}

bool BoxWithin(const RingBox& inner, const RingBox& outer)
{
    return outer.min.m_x - TOLERANCE_2D <= inner.min.m_x && inner.max.m_x <= outer.max.m_x + TOLERANCE_2D &&
           outer.min.m_y - TOLERANCE_2D <= inner.min.m_y && inner.max.m_y <= outer.max.m_y + TOLERANCE_2D;
}

}  // namespace clipora
