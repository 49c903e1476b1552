#include "geometry/edge_pairs.h"

#include <algorithm>
#include <span>

#include "geometry/monotone_sections.h"

namespace clipora {

namespace {

// Below this many pairs, testing every pair's boxes costs less than sectioning the rings.
constexpr std::size_t FEW_PAIRS = 1024;

// Pairs handed on at a time: enough to pay for the call, few enough to stay in cache.
constexpr std::size_t PAIRS_PER_BATCH = 4096;

// The boxes of the rings' edges, each widened by `margin`, numbered through all the rings.
void AddBoxes(std::span<const std::vector<Vector_2D>> rings, double margin, std::vector<EdgeBox>& boxes)
{
    auto edge = static_cast<std::uint32_t>(0);
    for (const std::vector<Vector_2D>& ring : rings) {
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n; ++i, ++edge) {
            boxes.push_back(BoxOfEdge(ring[i], ring[i + 1 < n ? i + 1 : 0], margin, edge));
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

// Rings are sectioned only where they run far enough one way between turns for it to pay:
// a spiky ring turns back every edge or two, and its sections would only stand for its
// edges at a higher price, so its edges are swept themselves.
constexpr std::size_t EDGES_PER_SECTION = 8;

// Combined without branching: which way the four tests go follows the data.
bool BoxesMeet(const EdgeBox& l, const EdgeBox& r)
{
    return (l.maxX >= r.minX) & (r.maxX >= l.minX) & (l.maxY >= r.minY) & (r.maxY >= l.minY);
}

// An edge's box as the sweep holds it, with the input it belongs to.
struct SweptBox {
    double minX, maxX, minY, maxY;
    std::uint32_t edge;
    bool ofA;
};

// The edges of several rings, numbered through all of them, handed out in order of their
// boxes' left sides without sorting them into a table: along a stretch of a ring that runs
// one way in x the boxes come in order already (reversed where it runs back), so each such
// run is read in place and the runs are merged through a heap of their next boxes. A
// convex ring has two runs, and the sweep then holds next to nothing beyond the rings.
// Among equal left sides the earlier run's box comes first, and within a run the box read
// first, as a stable merge of the runs would give them.
class EdgesByLeftSide {
public:
    EdgesByLeftSide(std::span<const std::vector<Vector_2D>> rings, bool ofA, double margin)
        : m_rings(rings), m_ofA(ofA), m_margin(margin)
    {
        FindRuns();
        m_heap.reserve(m_heads.size());
        for (std::size_t run = 0; run < m_heads.size(); ++run)
            m_heap.push_back({m_heads[run].box.minX, static_cast<std::uint32_t>(run)});
        std::make_heap(m_heap.begin(), m_heap.end(), Later);
    }

    bool Done() const { return m_heap.empty(); }
    const SweptBox& Next() const { return m_heads[m_heap.front().run].box; }
    void Pop()
    {
        Key& top = m_heap.front();
        Head& head = m_heads[top.run];
        if (--head.left == 0) {
            top = m_heap.back();
            m_heap.pop_back();
        } else {
            head.step > 0 ? Forward(head.at) : Back(head.at);
            head.box = BoxAt(head.at);
            top.minX = head.box.minX;
        }
        SiftDown();
    }

private:
    // An edge by its ring and its index there, and its number through all the rings.
    struct Place {
        std::uint32_t ring = 0;
        std::uint32_t index = 0;
        std::uint32_t edge = 0;
    };
    // A run's next box, where it is, which way the run is read and how many boxes are left.
    struct Head {
        SweptBox box;
        Place at;
        std::uint32_t left = 0;
        int step = 1;
    };
    // What the heap orders a run by, kept apart from the run so that the heap moves little.
    struct Key {
        double minX;
        std::uint32_t run;
    };

    static bool Earlier(const Key& l, const Key& r)
    {
        return l.minX < r.minX || (!(r.minX < l.minX) && l.run < r.run);
    }

    // The heap's order for the standard algorithms: the key that comes later is the
    // lesser, so the first comes out on top.
    static bool Later(const Key& l, const Key& r) { return Earlier(r, l); }

    // The top head moved on to its next box: it sinks below the heads that now come first.
    // One pass down, which a convex ring's few runs mostly end at once.
    void SiftDown()
    {
        const std::size_t n = m_heap.size();
        for (std::size_t k = 0;;) {
            std::size_t child = 2 * k + 1;
            if (child >= n)
                return;
            if (child + 1 < n && Earlier(m_heap[child + 1], m_heap[child]))
                ++child;
            if (!Earlier(m_heap[child], m_heap[k]))
                return;
            std::swap(m_heap[child], m_heap[k]);
            k = child;
        }
    }

    SweptBox BoxAt(const Place& at) const
    {
        const std::vector<Vector_2D>& ring = m_rings[at.ring];
        const Vector_2D& p = ring[at.index];
        const Vector_2D& q = ring[at.index + 1 < ring.size() ? at.index + 1 : 0];
        const EdgeBox box = BoxOfEdge(p, q, m_margin, at.edge);
        return {box.minX, box.maxX, box.minY, box.maxY, box.edge, m_ofA};
    }

    void Forward(Place& at) const
    {
        ++at.edge;
        if (++at.index == m_rings[at.ring].size()) {
            at.index = 0;
            do
                ++at.ring;
            while (at.ring < m_rings.size() && m_rings[at.ring].empty());
        }
    }

    void Back(Place& at) const
    {
        --at.edge;
        if (at.index == 0) {
            do
                --at.ring;
            while (m_rings[at.ring].empty());
            at.index = static_cast<std::uint32_t>(m_rings[at.ring].size());
        }
        --at.index;
    }

    // The runs of boxes whose left sides only rise, or only fall, through the edges in
    // their order (equal ones join either), each made a head at its first box in order.
    void FindRuns()
    {
        Place at;
        while (at.ring < m_rings.size() && m_rings[at.ring].empty())
            ++at.ring;
        if (at.ring == m_rings.size())
            return;
        Place first = at;
        Place last = at;
        std::uint32_t count = 1;
        SweptBox previous = BoxAt(at);
        int heading = 0;  // +1 rising, -1 falling, 0 not yet known
        const auto close = [&] {
            Head head;
            head.left = count;
            head.step = heading < 0 ? -1 : 1;
            head.at = heading < 0 ? last : first;
            head.box = BoxAt(head.at);
            m_heads.push_back(head);
        };
        for (Forward(at); at.ring < m_rings.size(); Forward(at)) {
            const SweptBox box = BoxAt(at);
            const int step = previous.minX < box.minX ? 1 : box.minX < previous.minX ? -1 : 0;
            previous = box;
            if (step == 0 || step == heading || heading == 0) {
                heading = heading == 0 ? step : heading;
                last = at;
                ++count;
                continue;
            }
            close();
            first = last = at;
            count = 1;
            heading = 0;
        }
        close();
    }

    std::span<const std::vector<Vector_2D>> m_rings;
    bool m_ofA;
    double m_margin;
    std::vector<Head> m_heads;  // by run, in the rings' order
    std::vector<Key> m_heap;
};

// Calls meet(box, other) for each pair of boxes that meet: a sweep over x of the boxes in
// order of their left sides, each met only by the boxes still open across it.
template <typename Meet>
void Sweep(EdgesByLeftSide boxes, Meet meet)
{
    std::vector<SweptBox> open;
    for (; !boxes.Done(); boxes.Pop()) {
        const SweptBox& box = boxes.Next();
        std::erase_if(open, [&box](const SweptBox& other) { return other.maxX < box.minX; });
        for (const SweptBox& other : open)
            if (!(other.maxY < box.minY || other.minY > box.maxY))
                meet(box, other);
        open.push_back(box);
    }
}

// Sweep over the boxes of a and of b, each in order of their left sides, as if merged
// (a's first among equal left sides): each box is met only by the other ring's boxes
// still open, so it never looks at its own ring's.
template <typename Meet>
void SweepTwo(EdgesByLeftSide boxesA, EdgesByLeftSide boxesB, Meet meet)
{
    std::vector<SweptBox> openA;
    std::vector<SweptBox> openB;
    while (!boxesA.Done() || !boxesB.Done()) {
        const bool takeB = boxesA.Done() || (!boxesB.Done() && boxesB.Next().minX < boxesA.Next().minX);
        EdgesByLeftSide& boxes = takeB ? boxesB : boxesA;
        const SweptBox box = boxes.Next();
        boxes.Pop();
        std::vector<SweptBox>& own = takeB ? openB : openA;
        std::vector<SweptBox>& other = takeB ? openA : openB;
        std::erase_if(other, [&box](const SweptBox& open) { return open.maxX < box.minX; });
        for (const SweptBox& open : other)
            if (!(open.maxY < box.minY || open.minY > box.maxY))
                meet(box, open);
        own.push_back(box);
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
    PairBatches batches(visit, countA + countB);
    // Each box widened by half the reach: boxes within the reach then overlap.
    if (countA * countB <= FEW_PAIRS) {
        std::vector<EdgeBox> boxes;
        boxes.reserve(countA + countB);
        AddBoxes(ringsA, reach * 0.5, boxes);
        AddBoxes(ringsB, reach * 0.5, boxes);
        for (std::size_t i = 0; i < countA; ++i)
            for (std::size_t j = countA; j < boxes.size(); ++j)
                if (BoxesMeet(boxes[i], boxes[j]))
                    batches.Add(boxes[i].edge, boxes[j].edge);
    } else {
        const std::optional<SectionedEdges> edgesA =
            SectionEdges(ringsA, reach * 0.5, countA / EDGES_PER_SECTION);
        const std::optional<SectionedEdges> edgesB =
            edgesA ? SectionEdges(ringsB, reach * 0.5, countB / EDGES_PER_SECTION) : std::nullopt;
        if (edgesA && edgesB) {
            ForEachMeetingSections(*edgesA, *edgesB, [&](std::uint32_t k, std::uint32_t l) {
                ForEachMeetingPairBetween(
                    *edgesA, edgesA->sections[k], *edgesB, edgesB->sections[l],
                    [&batches](const EdgeBox& e, const EdgeBox& f) { batches.Add(e.edge, f.edge); });
            });
        } else {
            SweepTwo(EdgesByLeftSide(ringsA, true, reach * 0.5), EdgesByLeftSide(ringsB, false, reach * 0.5),
                     [&batches](const SweptBox& box, const SweptBox& other) {
                         batches.Add(box.ofA ? box.edge : other.edge, box.ofA ? other.edge : box.edge);
                     });
        }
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
    PairBatches batches(visit, count);
    if (count * count <= 2 * FEW_PAIRS) {
        std::vector<EdgeBox> boxes;
        boxes.reserve(count);
        AddBoxes(rings, reach * 0.5, boxes);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (BoxesMeet(boxes[i], boxes[j]))
                    batches.Add(boxes[i].edge, boxes[j].edge);
    } else {
        // Each section's edges among themselves, then those of each two sections whose
        // boxes meet: a convex ring's four sections meet only their neighbours.
        if (const std::optional<SectionedEdges> edges =
                SectionEdges(rings, reach * 0.5, count / EDGES_PER_SECTION)) {
            const auto add = [&batches](const EdgeBox& e, const EdgeBox& f) {
                batches.Add(std::min(e.edge, f.edge), std::max(e.edge, f.edge));
            };
            for (const MonotoneSection& section : edges->sections)
                ForEachMeetingPairWithin(*edges, section, add);
            ForEachMeetingSections(*edges, *edges, [&](std::uint32_t k, std::uint32_t l) {
                ForEachMeetingPairBetween(*edges, edges->sections[k], *edges, edges->sections[l], add);
            });
        } else {
            Sweep(EdgesByLeftSide(rings, true, reach * 0.5),
                  [&batches](const SweptBox& box, const SweptBox& other) {
                      batches.Add(std::min(box.edge, other.edge), std::max(box.edge, other.edge));
                  });
        }
    }
    batches.Flush();
}

}  // namespace clipora
