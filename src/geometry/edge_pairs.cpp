#include "geometry/edge_pairs.h"

#include <algorithm>

namespace clipora {

namespace {

// Below this many pairs, testing every pair's boxes costs less than sorting them.
constexpr std::size_t FEW_PAIRS = 1024;

struct EdgeBox {
    double minX, maxX, minY, maxY;
    std::uint32_t edge;
    bool ofA;
};

// The boxes of a ring's edges, each widened by `margin`.
void AddBoxes(const std::vector<Vector_2D>& ring, bool ofA, double margin, std::vector<EdgeBox>& boxes)
{
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& p = ring[i];
        const Vector_2D& q = ring[i + 1 < n ? i + 1 : 0];
        boxes.push_back({std::min(p.m_x, q.m_x) - margin, std::max(p.m_x, q.m_x) + margin,
                         std::min(p.m_y, q.m_y) - margin, std::max(p.m_y, q.m_y) + margin,
                         static_cast<std::uint32_t>(i), ofA});
    }
}

bool BoxesMeet(const EdgeBox& l, const EdgeBox& r)
{
    return !(l.maxX < r.minX || r.maxX < l.minX || l.maxY < r.minY || r.maxY < l.minY);
}

// Calls meet(box, other) for each pair of boxes that meet, where pairs(box, other) says
// whether the two are to be paired at all: a sweep over x of the boxes in order of their
// left sides, each met only by the boxes still open across it.
template <typename Pairs, typename Meet>
void Sweep(std::vector<EdgeBox>& boxes, Pairs pairs, Meet meet)
{
    std::sort(boxes.begin(), boxes.end(), [](const EdgeBox& l, const EdgeBox& r) { return l.minX < r.minX; });
    std::vector<const EdgeBox*> open;
    for (const EdgeBox& box : boxes) {
        std::erase_if(open, [&box](const EdgeBox* other) { return other->maxX < box.minX; });
        for (const EdgeBox* other : open)
            if (pairs(box, *other) && !(other->maxY < box.minY || other->minY > box.maxY))
                meet(box, *other);
        open.push_back(&box);
    }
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
    std::vector<EdgePair> pairs;
    if (a.size() * b.size() <= FEW_PAIRS) {
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = a.size(); j < boxes.size(); ++j)
                if (BoxesMeet(boxes[i], boxes[j]))
                    pairs.emplace_back(boxes[i].edge, boxes[j].edge);
        return pairs;
    }
    Sweep(
        boxes, [](const EdgeBox& box, const EdgeBox& other) { return box.ofA != other.ofA; },
        [&pairs](const EdgeBox& box, const EdgeBox& other) {
            pairs.emplace_back(box.ofA ? box.edge : other.edge, box.ofA ? other.edge : box.edge);
        });
    return pairs;
}

std::vector<EdgePair> NearEdgePairs(const std::vector<Vector_2D>& ring, double reach)
{
    std::vector<EdgeBox> boxes;
    boxes.reserve(ring.size());
    AddBoxes(ring, true, reach * 0.5, boxes);
    std::vector<EdgePair> pairs;
    if (ring.size() * ring.size() <= 2 * FEW_PAIRS) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (BoxesMeet(boxes[i], boxes[j]))
                    pairs.emplace_back(boxes[i].edge, boxes[j].edge);
        return pairs;
    }
    Sweep(
        boxes, [](const EdgeBox&, const EdgeBox&) { return true; },
        [&pairs](const EdgeBox& box, const EdgeBox& other) {
            pairs.emplace_back(std::min(box.edge, other.edge), std::max(box.edge, other.edge));
        });
    return pairs;
}

}  // namespace clipora
