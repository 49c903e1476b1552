#include "clipping/inside_chains.h"

#include <algorithm>
#include <vector>

#include "clipping/edge_crossings.h"
#include "geometry/draw_codes.h"
#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Seven vertex references fill a 128-byte block, the largest size the allocator keeps
// on its quick free lists; a usual chain fits, and longer ones grow as vectors do.
constexpr std::size_t CHAIN_ROOM = 7;
constexpr short CHAIN_LINE_WIDTH = 3;
// A walked edge meets the other boundary a handful of times at most.
constexpr std::size_t CROSSINGS_ROOM = 8;

// Whether the box [lo, hi] comes within twice the tolerance of the box [min, max]: what
// lies farther off is not within the tolerance of anything inside it. Combined without
// branching, as which way the tests go follows the data.
bool BoxesMeet(const Vector_2D& lo, const Vector_2D& hi, const Vector_2D& min, const Vector_2D& max)
{
    constexpr double reach = 2.0 * TOLERANCE_2D;
    return (hi.m_x + reach >= min.m_x) & (lo.m_x - reach <= max.m_x) & (hi.m_y + reach >= min.m_y) &
           (lo.m_y - reach <= max.m_y);
}

// A point of the walk along one edge: the edge's own vertex, or a crossing point,
// which gets an object of its own only if a chain takes it.
struct WalkPoint {
    const VertexPtr* vertex;
    Vector_2D position;
};

// Decides each stretch between consecutive walk points by its midpoint, which lies
// off b's boundary unless the whole stretch runs along it: the crossing points
// include b's vertices on the edge.
class StretchJudge {
public:
    StretchJudge(const Polygon_2D& a, const Polygon_2D& b, SharedStretches shared)
        : m_a(a), m_b(b), m_keepShared(shared == SharedStretches::Keep)
    {
        WidenBoxByRing(b.m_vertices, m_min, m_max);
    }

    // Whether the segment from p to q comes within twice the tolerance of b's box; an edge
    // farther off meets nothing of b.
    bool MayMeet(const Vector_2D& p, const Vector_2D& q) const
    {
        return BoxesMeet(Vector_2D(std::min(p.m_x, q.m_x), std::min(p.m_y, q.m_y)),
                         Vector_2D(std::max(p.m_x, q.m_x), std::max(p.m_y, q.m_y)), m_min, m_max);
    }

    // A stretch of the edge along `direction`: a stretch a tolerance long may point
    // anywhere, so the sides are judged by the edge it lies on.
    bool Keeps(const Vector_2D& from, const Vector_2D& to, const Vector_2D& direction) const
    {
        const Vector_2D mid = (from + to) * 0.5;
        if (!MayMeet(mid, mid))
            return false;
        // One pass: the first edge within the tolerance decides; otherwise the winding
        // number does, which for a point that far from every edge is ContainsPoint's answer.
        int winding = 0;
        const VertexRing& ring = m_b.m_vertices;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vector_2D& w = *ring[i];
            const Vector_2D& w2 = *ring[i + 1 < ring.size() ? i + 1 : 0];
            const Vector_2D d = w2 - w;
            const double side = Cross(d, mid - w);
            if (NearSegment(mid, w, w2, side)) {
                // Both interiors lie on the same side when the edges run alike in
                // rings of one turning sense, or against each other in opposite ones.
                return m_keepShared && (Dot(direction, d) > 0.0) == SameTurning();
            }
            // The level through the midpoint crosses the edge, from below or from above.
            const bool crossed = (w.m_y <= mid.m_y) != (w2.m_y <= mid.m_y);
            const bool upwards = w2.m_y > mid.m_y;
            winding += static_cast<int>(crossed) *
                       (static_cast<int>(upwards & (side > 0.0)) - static_cast<int>(!upwards & (side < 0.0)));
        }
        return winding != 0;
    }

private:
    // Worked out on first need: most walks meet no shared stretch, and one of the two
    // walks of a clip keeps none.
    bool SameTurning() const
    {
        if (m_sameTurning < 0)
            m_sameTurning =
                (TwiceSignedArea(m_a.m_vertices) > 0.0) == (TwiceSignedArea(m_b.m_vertices) > 0.0) ? 1 : 0;
        return m_sameTurning == 1;
    }

    const Polygon_2D& m_a;
    const Polygon_2D& m_b;
    bool m_keepShared;
    mutable int m_sameTurning = -1;
    Vector_2D m_min{FAR_2D, FAR_2D};
    Vector_2D m_max{-FAR_2D, -FAR_2D};
};

// Builds the chains from the kept stretches, in walk order.
class ChainBuilder {
public:
    explicit ChainBuilder(Polygon_2D& out) : m_out(out) {}

    void Keep(const WalkPoint& from, const WalkPoint& to)
    {
        if (m_current == nullptr) {
            StartChain();
            Append(from);
        }
        Append(to);
    }
    void Drop() { m_current = nullptr; }

private:
    void StartChain()
    {
        std::unique_ptr<Polygon_2D> chain = MakeChain(m_out.m_lineColor);
        chain->m_vertices.reserve(CHAIN_ROOM);
        m_current = chain.get();
        m_out.m_children.push_back(std::move(chain));
        m_min = Vector_2D(FAR_2D, FAR_2D);
        m_max = Vector_2D(-FAR_2D, -FAR_2D);
    }

    // The guarded append of the ring invariants. A point twice the tolerance outside the
    // chain's box neither is one of its vertices nor coincides with one, so needs no scan.
    void Append(const WalkPoint& point)
    {
        VertexRing& ring = m_current->m_vertices;
        const Vector_2D& p = point.position;
        if (BoxesMeet(p, p, m_min, m_max)) {
            if (point.vertex != nullptr && m_current->LinksVertex(point.vertex->get()))
                return;
            if (m_current->FindVertexIndex(p) >= 0)
                return;
        }
        ring.push_back(point.vertex != nullptr ? *point.vertex : MakeVertex(p));
        m_min = Vector_2D(std::min(m_min.m_x, p.m_x), std::min(m_min.m_y, p.m_y));
        m_max = Vector_2D(std::max(m_max.m_x, p.m_x), std::max(m_max.m_y, p.m_y));
    }

    Polygon_2D& m_out;
    Polygon_2D* m_current = nullptr;
    // The current chain's box.
    Vector_2D m_min;
    Vector_2D m_max;
};

}  // namespace

std::unique_ptr<Polygon_2D> MakeChain(COLORREF lineColor)
{
    auto chain = std::make_unique<Polygon_2D>();
    chain->m_lineWidth = CHAIN_LINE_WIDTH;
    chain->m_fillStyle = FILL_OUTLINE_ONLY;
    chain->m_lineColor = lineColor;
    return chain;
}

void CollectInsideChains(const Polygon_2D& a, const Polygon_2D& b, Polygon_2D& out, SharedStretches shared)
{
    const VertexRing& ring = a.m_vertices;
    const std::size_t count = ring.size();
    if (count == 0)
        return;
    const StretchJudge judge(a, b, shared);
    ChainBuilder chains(out);
    std::vector<Vector_2D> crossings;
    crossings.reserve(CROSSINGS_ROOM);
    for (std::size_t i = 0; i < count; ++i) {
        const VertexPtr& v = ring[i];
        const VertexPtr& n = ring[i + 1 < count ? i + 1 : 0];
        // An edge shorter than the tolerance changes nothing; its ends come with their other edges.
        if (Coincide(*v, *n))
            continue;
        if (judge.MayMeet(*v, *n))
            EdgeCrossings(b, *v, *n, crossings);
        else
            crossings.clear();
        const Vector_2D direction = *n - *v;
        WalkPoint from{&v, *v};
        for (const Vector_2D& p : crossings) {
            // A crossing at either end is that vertex.
            if (Coincide(p, *v) || Coincide(p, *n))
                continue;
            // The bounds test lets a crossing in up to a tolerance behind v in each
            // coordinate, farther than Coincide reaches. It stands in for v without a
            // stretch back to v, which would fold the chain: a chain running through v
            // keeps v, one starting on this edge starts there, as the other walk may.
            if (!(Dot(p - *v, direction) > 0.0)) {
                from = WalkPoint{nullptr, p};
                continue;
            }
            const WalkPoint to{nullptr, p};
            judge.Keeps(from.position, to.position, direction) ? chains.Keep(from, to) : chains.Drop();
            from = to;
        }
        const WalkPoint to{&n, *n};
        judge.Keeps(from.position, to.position, direction) ? chains.Keep(from, to) : chains.Drop();
    }
}

}  // namespace clipora
