#include "geometry/edge_pairs.h"

#include <algorithm>
#include <span>

#include "geometry/sort_by_runs.h"

namespace clipora {

namespace {

// Below this many pairs, testing every pair's boxes costs less than sorting them.
constexpr std::size_t FEW_PAIRS = 1024;

// Pairs handed on at a time: enough to pay for the call, few enough to stay in cache.
constexpr std::size_t PAIRS_PER_BATCH = 4096;

struct EdgeBox {
    double minX, maxX, minY, maxY;
    std::uint32_t edge;
    bool ofA;
};

// The boxes of the rings' edges, each widened by `margin`, numbered through all the rings.
void AddBoxes(std::span<const std::vector<Vector_2D>> rings, bool ofA, double margin,
              std::vector<EdgeBox>& boxes)
{
    auto edge = static_cast<std::uint32_t>(0);
    for (const std::vector<Vector_2D>& ring : rings) {
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n; ++i, ++edge) {
            const Vector_2D& p = ring[i];
            const Vector_2D& q = ring[i + 1 < n ? i + 1 : 0];
            boxes.push_back({std::min(p.m_x, q.m_x) - margin, std::max(p.m_x, q.m_x) + margin,
                             std::min(p.m_y, q.m_y) - margin, std::max(p.m_y, q.m_y) + margin, edge, ofA});
        }
    }
}

std::size_t EdgeCount(std::span<const std::vector<Vector_2D>> rings)
{
    std::size_t count = 0;
    for (const std::vector<Vector_2D>& ring : rings)
        count += ring.size();
    return count;
}

// Collects the pairs and hands them on a batch at a time; Flush hands on the rest.
class PairBatches {
public:
    PairBatches(const std::function<void(std::span<const EdgePair>)>& visit, std::size_t edges)
        : m_visit(visit)
    {
        // Small inputs meet a few times per edge, and need no full batch.
        m_batch.reserve(std::min(PAIRS_PER_BATCH, 4 * edges));
    }
    void Add(std::uint32_t first, std::uint32_t second)
    {
        m_batch.emplace_back(first, second);
        if (m_batch.size() == PAIRS_PER_BATCH)
            Flush();
    }
    void Flush()
    {
        if (!m_batch.empty())
            m_visit(m_batch);
        m_batch.clear();
    }

private:
    const std::function<void(std::span<const EdgePair>)>& m_visit;
    std::vector<EdgePair> m_batch;
};

// Combined without branching: which way the four tests go follows the data.
bool BoxesMeet(const EdgeBox& l, const EdgeBox& r)
{
    return (l.maxX >= r.minX) & (r.maxX >= l.minX) & (l.maxY >= r.minY) & (r.maxY >= l.minY);
}

// A function object, so that the sort inlines it.
constexpr auto LeftOf = [](const EdgeBox& l, const EdgeBox& r) { return l.minX < r.minX; };

// Calls meet(box, other) for each pair of boxes that meet: a sweep over x of the boxes in
// order of their left sides, each met only by the boxes still open across it.
template <typename Meet>
void Sweep(const std::vector<EdgeBox>& boxes, Meet meet)
{
    std::vector<const EdgeBox*> open;
    for (const EdgeBox& box : boxes) {
        std::erase_if(open, [&box](const EdgeBox* other) { return other->maxX < box.minX; });
        for (const EdgeBox* other : open)
            if (!(other->maxY < box.minY || other->minY > box.maxY))
                meet(box, *other);
        open.push_back(&box);
    }
}

// Sweep over the boxes of a and of b, each range sorted by left sides, as if merged
// (a's first among equal left sides): each box is met only by the other ring's boxes
// still open, so it never looks at its own ring's.
template <typename Meet>
void SweepTwo(std::span<const EdgeBox> boxesA, std::span<const EdgeBox> boxesB, Meet meet)
{
    std::vector<const EdgeBox*> openA;
    std::vector<const EdgeBox*> openB;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < boxesA.size() || j < boxesB.size()) {
        const bool takeB = i == boxesA.size() || (j < boxesB.size() && LeftOf(boxesB[j], boxesA[i]));
        const EdgeBox& box = takeB ? boxesB[j++] : boxesA[i++];
        std::vector<const EdgeBox*>& own = takeB ? openB : openA;
        std::vector<const EdgeBox*>& other = takeB ? openA : openB;
        std::erase_if(other, [&box](const EdgeBox* open) { return open->maxX < box.minX; });
        for (const EdgeBox* open : other)
            if (!(open->maxY < box.minY || open->minY > box.maxY))
                meet(box, *open);
        own.push_back(&box);
    }
}

}  // namespace

std::vector<EdgePair> NearEdgePairs(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b,
                                    double reach)
{
    return NearEdgePairs(std::span(&a, 1), std::span(&b, 1), reach);
}

std::vector<EdgePair> NearEdgePairs(std::span<const std::vector<Vector_2D>> ringsA,
                                    std::span<const std::vector<Vector_2D>> ringsB, double reach)
{
    std::vector<EdgePair> pairs;
    pairs.reserve(2 * (EdgeCount(ringsA) + EdgeCount(ringsB)));
    VisitNearEdgePairs(ringsA, ringsB, reach, [&pairs](std::span<const EdgePair> batch) {
        pairs.insert(pairs.end(), batch.begin(), batch.end());
    });
    return pairs;
}

void VisitNearEdgePairs(std::span<const std::vector<Vector_2D>> ringsA,
                        std::span<const std::vector<Vector_2D>> ringsB, double reach,
                        const std::function<void(std::span<const EdgePair>)>& visit)
{
    const std::size_t countA = EdgeCount(ringsA);
    const std::size_t countB = EdgeCount(ringsB);
    // Each box widened by half the reach: boxes within the reach then overlap.
    std::vector<EdgeBox> boxes;
    boxes.reserve(countA + countB);
    AddBoxes(ringsA, true, reach * 0.5, boxes);
    AddBoxes(ringsB, false, reach * 0.5, boxes);
    PairBatches batches(visit, boxes.size());
    if (countA * countB <= FEW_PAIRS) {
        for (std::size_t i = 0; i < countA; ++i)
            for (std::size_t j = countA; j < boxes.size(); ++j)
                if (BoxesMeet(boxes[i], boxes[j]))
                    batches.Add(boxes[i].edge, boxes[j].edge);
    } else {
        // Along a stretch of a ring that runs one way in x the boxes come in order
        // already (reversed where it runs back): a convex ring has two such runs.
        SortByRuns(std::span(boxes).first(countA), LeftOf);
        SortByRuns(std::span(boxes).subspan(countA), LeftOf);
        SweepTwo(std::span(boxes).first(countA), std::span(boxes).subspan(countA),
                 [&batches](const EdgeBox& box, const EdgeBox& other) {
                     batches.Add(box.ofA ? box.edge : other.edge, box.ofA ? other.edge : box.edge);
                 });
    }
    batches.Flush();
}

void VisitNearEdgePairs(const std::vector<Vector_2D>& ring, double reach,
                        const std::function<void(std::span<const EdgePair>)>& visit)
{
    VisitNearEdgePairs(std::span(&ring, 1), reach, visit);
}

void VisitNearEdgePairs(std::span<const std::vector<Vector_2D>> rings, double reach,
                        const std::function<void(std::span<const EdgePair>)>& visit)
{
    const std::size_t count = EdgeCount(rings);
    std::vector<EdgeBox> boxes;
    boxes.reserve(count);
    AddBoxes(rings, true, reach * 0.5, boxes);
    PairBatches batches(visit, boxes.size());
    if (count * count <= 2 * FEW_PAIRS) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (BoxesMeet(boxes[i], boxes[j]))
                    batches.Add(boxes[i].edge, boxes[j].edge);
    } else {
        SortByRuns(std::span(boxes), LeftOf);
        Sweep(boxes, [&batches](const EdgeBox& box, const EdgeBox& other) {
            batches.Add(std::min(box.edge, other.edge), std::max(box.edge, other.edge));
        });
    }
    batches.Flush();
}

}  // namespace clipora
