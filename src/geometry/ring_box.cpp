/*
 * Bounds rings with upright boxes and picks out the boxes close enough for their rings to meet, so
 * that Meet's costlier edge tests run on those pairs alone.
 */
#include "geometry/ring_box.h"

#include <algorithm>
#include <numeric>

namespace clipora {

RingBox BoxOf(const std::vector<Vector_2D>& ring)
{
    // The box starts inverted, so the first point sets both corners; an empty ring leaves it that
    // way.
    RingBox box;
    for (const Vector_2D& p : ring) {
        box.min = {std::min(box.min.m_x, p.m_x), std::min(box.min.m_y, p.m_y)};
        box.max = {std::max(box.max.m_x, p.m_x), std::max(box.max.m_y, p.m_y)};
    }
    return box;
}

std::vector<std::pair<std::size_t, std::size_t>> NearBoxPairs(const std::vector<RingBox>& boxes)
{
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&boxes](std::size_t l, std::size_t r) { return boxes[l].min.m_x < boxes[r].min.m_x; });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // Each box looks only at those after it in the order, so a pair turns up once. With left sides
    // 0, 2 and 9 and a first right side of 3, the scan from the first box stops at 9.
    for (std::size_t a = 0; a < order.size(); ++a) {
        const std::size_t k = order[a];
        // Read as BoxesNear reads it, which rises with the left side.
        for (std::size_t b = a + 1;
             b < order.size() && boxes[order[b]].min.m_x - TOLERANCE_2D <= boxes[k].max.m_x; ++b)
            if (BoxesNear(boxes[k], boxes[order[b]]))
                pairs.emplace_back(std::min(k, order[b]), std::max(k, order[b]));
    }
    // The sweep finds pairs by left side; PolygonSetFaultOf stops at the first faulty pair, so
    // this order decides which fault it reports.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace clipora
