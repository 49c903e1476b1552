#include "geometry/ring_box.h"

#include <algorithm>
#include <numeric>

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

std::vector<std::pair<std::size_t, std::size_t>> NearBoxPairs(const std::vector<RingBox>& boxes)
{
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&boxes](std::size_t l, std::size_t r) { return boxes[l].min.m_x < boxes[r].min.m_x; });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::vector<std::size_t> open;
    for (const std::size_t k : order) {
        std::erase_if(open,
                      [&](std::size_t l) { return boxes[l].max.m_x < boxes[k].min.m_x - TOLERANCE_2D; });
        for (const std::size_t l : open)
            if (BoxesNear(boxes[k], boxes[l]))
                pairs.emplace_back(std::min(k, l), std::max(k, l));
        open.push_back(k);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace clipora
