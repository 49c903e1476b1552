#include "geometry/edge_pairs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "geometry/monotone_sections.h"

namespace clipora {

namespace {

// Below this many pairs, testing every pair's boxes costs less than sectioning the rings.
constexpr std::size_t FEW_PAIRS = 1024;

// Where a set has fewer rings than this, one sweep over it holds fewer edges than
// FEW_OPEN open, or bands across it would be fewer than FEW_BANDS, that sweep costs less
// than the bands.
constexpr std::size_t FEW_RINGS = 8;
constexpr double FEW_OPEN = 16.0;
constexpr double FEW_BANDS = 8.0;

// Beyond every coordinate, for the bounds of what is yet to be read.
constexpr double FAR = 1e308;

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

// Calls meet(i, j) for each edge i of a and j of b whose boxes, widened by `margin`, meet,
// testing every pair: for a few edges, cheaper than sorting them.
template <typename Meet>
void MeetEveryPair(std::span<const std::vector<Vector_2D>> ringsA,
                   std::span<const std::vector<Vector_2D>> ringsB, double margin, Meet meet)
{
    const std::size_t countA = EdgeCount(ringsA);
    std::vector<EdgeBox> boxes;
    boxes.reserve(countA + EdgeCount(ringsB));
    AddBoxes(ringsA, margin, boxes);
    AddBoxes(ringsB, margin, boxes);
    for (std::size_t i = 0; i < countA; ++i)
        for (std::size_t j = countA; j < boxes.size(); ++j)
            if (BoxesMeet(boxes[i], boxes[j]))
                meet(boxes[i].edge, boxes[j].edge);
}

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

// The edges' boxes, and bands across y holding the edges that reach into them, each band
// in order of the boxes' left sides (then by number, so that the order is one however
// they came).
struct Bands {
    std::vector<EdgeBox> boxes;          // by edge number
    std::vector<std::uint32_t> members;  // band after band, each in order of left sides
    std::vector<std::uint32_t> starts;   // band b's members from starts[b] up to starts[b + 1]
    double low = 0.0;
    double height = 0.0;

    std::size_t Of(double y) const
    {
        const double at = (y - low) / height;
        return at > 0.0 ? std::min(static_cast<std::size_t>(at), starts.size() - 2) : 0;
    }
};

// A set of many rings (a checkerboard, a plate with its holes) stands all the way up
// across any x, and one sweep over x would hold a whole column of edges open at a time.
// Cut across y into bands, each swept on its own, it holds only a band's: enough bands
// that each holds a few rows of edges, few enough that an edge reaches into about one or
// two. Where the edges stand taller than that one band is the whole set, and this
// gives none.
std::optional<Bands> BandsOf(std::span<const std::vector<Vector_2D>> rings, double margin)
{
    // Decided from the points before any box is made: most sets of several rings are
    // swept whole.
    double left = FAR;
    double right = -FAR;
    double low = FAR;
    double high = -FAR;
    double widths = 0.0;
    double heights = 0.0;
    for (const std::vector<Vector_2D>& ring : rings)
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vector_2D& p = ring[i];
            const Vector_2D& q = ring[i + 1 < ring.size() ? i + 1 : 0];
            left = std::min(left, p.m_x);
            right = std::max(right, p.m_x);
            low = std::min(low, p.m_y);
            high = std::max(high, p.m_y);
            widths += std::fabs(q.m_x - p.m_x) + 2.0 * margin;
            heights += std::fabs(q.m_y - p.m_y) + 2.0 * margin;
        }
    low -= margin;
    high += margin;
    // How many edges one sweep over x holds open on the whole: where that is few, it
    // costs less than sorting the edges into bands.
    if (!(widths >= FEW_OPEN * (right - left + 2.0 * margin)))
        return std::nullopt;
    const auto count = static_cast<double>(EdgeCount(rings));
    const double byHeight = count * (high - low) / heights;
    // Not a number where the set is flat and the boxes have no height.
    const double chosen = std::min(byHeight, std::sqrt(count));
    if (!(chosen >= FEW_BANDS))
        return std::nullopt;
    Bands bands;
    bands.boxes.reserve(EdgeCount(rings));
    AddBoxes(rings, margin, bands.boxes);
    const std::vector<EdgeBox>& boxes = bands.boxes;
    const auto bandCount = static_cast<std::size_t>(chosen);
    bands.low = low;
    bands.height = (high - low) / static_cast<double>(bandCount);
    // Sorted through keys, which move a third of what the boxes would. The boxes lie in the
    // order of their edges, so that the box's index is the edge's number.
    struct Key {
        double minX;
        std::uint32_t box;
    };
    std::vector<Key> order(boxes.size());
    for (std::size_t k = 0; k < boxes.size(); ++k)
        order[k] = {boxes[k].minX, static_cast<std::uint32_t>(k)};
    std::sort(order.begin(), order.end(), [](const Key& l, const Key& r) {
        return l.minX < r.minX || (l.minX == r.minX && l.box < r.box);
    });
    // Counted, then placed: one list for all the bands.
    bands.starts.assign(bandCount + 1, 0);
    for (const EdgeBox& box : boxes)
        for (std::size_t b = bands.Of(box.minY); b <= bands.Of(box.maxY); ++b)
            ++bands.starts[b + 1];
    for (std::size_t b = 0; b < bandCount; ++b)
        bands.starts[b + 1] += bands.starts[b];
    bands.members.resize(bands.starts.back());
    std::vector<std::uint32_t> next(bands.starts.begin(), bands.starts.end() - 1);
    for (const Key& key : order)
        for (std::size_t b = bands.Of(boxes[key.box].minY); b <= bands.Of(boxes[key.box].maxY); ++b)
            bands.members[next[b]++] = key.box;
    return bands;
}

// Calls meet(box, other) for each pair of boxes that meet, band by band: both reach into
// the band that holds the bottom of where they overlap, and only that band tells.
template <typename Meet>
void SweepBands(const Bands& bands, Meet meet)
{
    std::vector<EdgeBox> open;
    for (std::size_t b = 0; b + 1 < bands.starts.size(); ++b) {
        open.clear();
        for (std::uint32_t m = bands.starts[b]; m < bands.starts[b + 1]; ++m) {
            const EdgeBox& box = bands.boxes[bands.members[m]];
            std::erase_if(open, [&box](const EdgeBox& other) { return other.maxX < box.minX; });
            for (const EdgeBox& other : open)
                if (!(other.maxY < box.minY || other.minY > box.maxY) &&
                    bands.Of(std::max(box.minY, other.minY)) == b)
                    meet(box, other);
            open.push_back(box);
        }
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

// The pairs of the rings' own edges. `apart`, for one ring alone, leaves out the pairs of
// neighbours: they share an end, so that their boxes always meet, and a caller that tests
// each of them in turn needs no sweep to find them. Within a monotone section neighbours
// stand next to each other, and are skipped there without a test.
void VisitOwnPairs(std::span<const std::vector<Vector_2D>> rings, double reach, bool apart,
                   const std::function<void(std::span<const EdgePair>)>& visit)
{
    const std::size_t count = EdgeCount(rings);
    PairBatches batches(visit, count);
    const auto add = [&batches, apart, count](std::uint32_t e, std::uint32_t f) {
        const std::uint32_t first = std::min(e, f);
        const std::uint32_t second = std::max(e, f);
        if (!apart || (second != first + 1 && (first != 0 || second + 1 != count)))
            batches.Add(first, second);
    };
    const auto addBoxes = [&add](const EdgeBox& e, const EdgeBox& f) { add(e.edge, f.edge); };
    if (count * count <= 2 * FEW_PAIRS) {
        std::vector<EdgeBox> boxes;
        boxes.reserve(count);
        AddBoxes(rings, reach * 0.5, boxes);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (BoxesMeet(boxes[i], boxes[j]))
                    addBoxes(boxes[i], boxes[j]);
    } else if (const std::optional<Bands> bands =
                   rings.size() >= FEW_RINGS ? BandsOf(rings, reach * 0.5) : std::nullopt) {
        // Many small rings side by side: band by band. Otherwise each section's edges
        // among themselves, then those of each two sections whose boxes meet: a convex
        // ring's four sections meet only their neighbours.
        SweepBands(*bands, addBoxes);
    } else if (const std::optional<SectionedEdges> edges =
                   SectionEdges(rings, reach * 0.5, count / EDGES_PER_SECTION)) {
        for (const MonotoneSection& section : edges->sections)
            ForEachMeetingPairWithin(*edges, section, apart ? 2 : 1, addBoxes);
        ForEachMeetingSections(*edges, *edges, [&](std::uint32_t k, std::uint32_t l) {
            ForEachMeetingPairBetween(*edges, edges->sections[k], *edges, edges->sections[l], addBoxes);
        });
    } else {
        Sweep(EdgesByLeftSide(rings, true, reach * 0.5),
              [&add](const SweptBox& box, const SweptBox& other) { add(box.edge, other.edge); });
    }
    batches.Flush();
}

// NearEdgePairs into a list the caller holds, emptied first.
void NearEdgePairsInto(std::span<const std::vector<Vector_2D>> ringsA,
                       std::span<const std::vector<Vector_2D>> ringsB, double reach,
                       std::vector<EdgePair>& pairs)
{
    pairs.clear();
    // A few edges, as of the small rings of a set of many parts, met pair by pair
    // straight into the list: the batches cost more than the tests there.
    if (EdgeCount(ringsA) * EdgeCount(ringsB) <= FEW_PAIRS) {
        pairs.reserve(EdgeCount(ringsA) + EdgeCount(ringsB));
        MeetEveryPair(ringsA, ringsB, reach * 0.5,
                      [&pairs](std::uint32_t i, std::uint32_t j) { pairs.emplace_back(i, j); });
        return;
    }
    pairs.reserve(2 * (EdgeCount(ringsA) + EdgeCount(ringsB)));
    VisitNearEdgePairs(ringsA, ringsB, reach, [&pairs](std::span<const EdgePair> batch) {
        pairs.insert(pairs.end(), batch.begin(), batch.end());
    });
}

}  // namespace

std::vector<EdgePair> NearEdgePairs(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b,
                                    double reach)
{
    std::vector<EdgePair> pairs;
    NearEdgePairs(a, b, reach, pairs);
    return pairs;
}

void NearEdgePairs(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b, double reach,
                   std::vector<EdgePair>& pairs)
{
    NearEdgePairsInto(std::span(&a, 1), std::span(&b, 1), reach, pairs);
}

std::vector<EdgePair> NearEdgePairs(std::span<const std::vector<Vector_2D>> ringsA,
                                    std::span<const std::vector<Vector_2D>> ringsB, double reach)
{
    std::vector<EdgePair> pairs;
    NearEdgePairsInto(ringsA, ringsB, reach, pairs);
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
        MeetEveryPair(ringsA, ringsB, reach * 0.5,
                      [&batches](std::uint32_t i, std::uint32_t j) { batches.Add(i, j); });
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
    VisitOwnPairs(std::span(&ring, 1), reach, false, visit);
}

void VisitNearEdgePairsApart(const std::vector<Vector_2D>& ring, double reach,
                             const std::function<void(std::span<const EdgePair>)>& visit)
{
    VisitOwnPairs(std::span(&ring, 1), reach, true, visit);
}

void VisitNearEdgePairs(std::span<const std::vector<Vector_2D>> rings, double reach,
                        const std::function<void(std::span<const EdgePair>)>& visit)
{
    VisitOwnPairs(rings, reach, false, visit);
}

}  // namespace clipora
