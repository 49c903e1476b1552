#include "geometry/edge_pairs.h"

#include <algorithm>

namespace clipora {

namespace {

struct EdgeBox {
    double minX, maxX, minY, maxY;
    std::uint32_t edge;
    bool ofA;
};

void AddBoxes(const std::vector<Vector_2D>& ring, bool ofA, double reach, std::vector<EdgeBox>& boxes)
{
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& p = ring[i];
        const Vector_2D& q = ring[i + 1 < n ? i + 1 : 0];
        boxes.push_back({std::min(p.m_x, q.m_x) - reach, std::max(p.m_x, q.m_x) + reach,
                         std::min(p.m_y, q.m_y) - reach, std::max(p.m_y, q.m_y) + reach,
                         static_cast<std::uint32_t>(i), ofA});
    }
    std::sort(boxes.begin(), boxes.end(), [](const EdgeBox& l, const EdgeBox& r) { return l.minX < r.minX; });
}

// Drops the open boxes that end before the new one begins, then calls meet with each one
// left whose y range meets the new box's.
template <typename Meet>
void MeetOpen(const EdgeBox& box, std::vector<const EdgeBox*>& open, Meet meet)
{
    std::erase_if(open, [&box](const EdgeBox* other) { return other->maxX < box.minX; });
    for (const EdgeBox* other : open)
        if (!(other->maxY < box.minY || other->minY > box.maxY))
            meet(*other);
}

}  // namespace

std::vector<EdgePair> NearEdgePairs(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b,
                                    double reach)
{
    // Each box widened by half the reach: boxes within the reach then overlap.
    std::vector<EdgeBox> boxes;
    boxes.reserve(a.size() + b.size());
    AddBoxes(a, true, reach * 0.5, boxes);
    AddBoxes(b, false, reach * 0.5, boxes);
    std::inplace_merge(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(a.size()), boxes.end(),
                       [](const EdgeBox& l, const EdgeBox& r) { return l.minX < r.minX; });
    std::vector<const EdgeBox*> openA;
    std::vector<const EdgeBox*> openB;
    std::vector<EdgePair> pairs;
    for (const EdgeBox& box : boxes) {
        MeetOpen(box, box.ofA ? openB : openA, [&](const EdgeBox& other) {
            pairs.emplace_back(box.ofA ? box.edge : other.edge, box.ofA ? other.edge : box.edge);
        });
        (box.ofA ? openA : openB).push_back(&box);
    }
    return pairs;
}

std::vector<EdgePair> NearEdgePairs(const std::vector<Vector_2D>& ring, double reach)
{
    std::vector<EdgeBox> boxes;
    boxes.reserve(ring.size());
    AddBoxes(ring, true, reach * 0.5, boxes);
    std::vector<const EdgeBox*> open;
    std::vector<EdgePair> pairs;
    for (const EdgeBox& box : boxes) {
        MeetOpen(box, open, [&](const EdgeBox& other) {
            pairs.emplace_back(std::min(box.edge, other.edge), std::max(box.edge, other.edge));
        });
        open.push_back(&box);
    }
    return pairs;
}

}  // namespace clipora
