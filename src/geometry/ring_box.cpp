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

}  // namespace clipora
