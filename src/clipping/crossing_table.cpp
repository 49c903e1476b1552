#include "clipping/crossing_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "geometry/edge_pairs.h"
#include "geometry/ring_measures.h"
#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// A node to be placed on an edge of one ring, at a parameter along it.
struct EdgeMark {
    std::uint32_t edge;
    double t;
    std::uint32_t node;
};

// Union of nodes the tolerance makes one. The smallest index leads: a vertex of a when
// the merged node holds one, else a vertex of b.
class NodeMerger {
public:
    explicit NodeMerger(std::size_t count) : m_parent(count)
    {
        std::iota(m_parent.begin(), m_parent.end(), 0u);
    }

    std::uint32_t Find(std::uint32_t node)
    {
        while (m_parent[node] != node) {
            m_parent[node] = m_parent[m_parent[node]];
            node = m_parent[node];
        }
        return node;
    }
    void Merge(std::uint32_t x, std::uint32_t y)
    {
        const std::uint32_t rx = Find(x);
        const std::uint32_t ry = Find(y);
        if (rx != ry)
            m_parent[std::max(rx, ry)] = std::min(rx, ry);
    }
    void Grow() { m_parent.push_back(static_cast<std::uint32_t>(m_parent.size())); }

private:
    std::vector<std::uint32_t> m_parent;
};

// Whether two points both lie farther than TOLERANCE_2D from a line, given their sides
// (cross products with the line's direction d).
bool BothBeyondTolerance(double side1, double side2, const Vector_2D& d)
{
    const double reach2 = TOLERANCE_2D * TOLERANCE_2D * Dot(d, d);
    return side1 * side1 > reach2 && side2 * side2 > reach2;
}

// Both on one side of the line, beyond the tolerance.
bool OneSideBeyondTolerance(double side1, double side2, const Vector_2D& d)
{
    return (side1 > 0.0) == (side2 > 0.0) && BothBeyondTolerance(side1, side2, d);
}

// One on each side of the line, beyond the tolerance: a segment between them crosses the
// line surely, at an angle no point within the tolerance can flatten.
bool EitherSideBeyondTolerance(double side1, double side2, const Vector_2D& d)
{
    return (side1 > 0.0) != (side2 > 0.0) && BothBeyondTolerance(side1, side2, d);
}

// The points of one input's rings one after another, with the ring each edge closes on.
// A single ring, the clip of two rings, is read in place.
class InputPoints {
public:
    explicit InputPoints(std::span<const Ring> rings)
    {
        m_starts.reserve(rings.size() + 1);
        if (rings.size() == 1) {
            m_points = rings[0];
            m_starts = {0, static_cast<std::uint32_t>(rings[0].size())};
            return;
        }
        std::size_t count = 0;
        for (const Ring& ring : rings)
            count += ring.size();
        m_flat.reserve(count);
        for (const Ring& ring : rings) {
            m_starts.push_back(static_cast<std::uint32_t>(m_flat.size()));
            m_flat.insert(m_flat.end(), ring.begin(), ring.end());
        }
        m_starts.push_back(static_cast<std::uint32_t>(m_flat.size()));
        m_points = m_flat;
        m_next.resize(count);
        m_ring.resize(count);
        for (std::size_t r = 0; r + 1 < m_starts.size(); ++r)
            for (std::uint32_t i = m_starts[r]; i < m_starts[r + 1]; ++i) {
                m_next[i] = i + 1 < m_starts[r + 1] ? i + 1 : m_starts[r];
                m_ring[i] = static_cast<std::uint32_t>(r);
            }
    }

    std::size_t size() const { return m_points.size(); }
    const Vector_2D& operator[](std::size_t i) const { return m_points[i]; }
    // The point edge i runs to.
    std::uint32_t Next(std::uint32_t i) const
    {
        if (m_next.empty())
            return i + 1 < m_points.size() ? i + 1 : 0;
        return m_next[i];
    }
    // The point the edge that ends at i starts from.
    std::uint32_t Prev(std::uint32_t i) const
    {
        if (m_next.empty())
            return i > 0 ? i - 1 : static_cast<std::uint32_t>(m_points.size() - 1);
        const std::uint32_t ring = m_ring[i];
        return i > m_starts[ring] ? i - 1 : m_starts[ring + 1] - 1;
    }
    // Whether the interior lies on the left of every ring, as it does of the first, an
    // outer ring; worked out when first asked.
    bool InteriorOnLeft() const
    {
        if (m_turning == 0.0)
            m_turning = TwiceSignedArea(Ring(m_points.begin(), m_points.begin() + m_starts[1]));
        return m_turning > 0.0;
    }
    std::uint32_t RingOf(std::uint32_t i) const { return m_ring.empty() ? 0 : m_ring[i]; }
    const std::vector<std::uint32_t>& Starts() const { return m_starts; }

private:
    std::span<const Vector_2D> m_points;
    std::vector<Vector_2D> m_flat;
    std::vector<std::uint32_t> m_starts;
    std::vector<std::uint32_t> m_next;
    std::vector<std::uint32_t> m_ring;
    mutable double m_turning = 0.0;
};

class TableBuilder {
public:
    TableBuilder(std::span<const Ring> a, std::span<const Ring> b)
        : m_a(a), m_b(b), m_merger(m_a.size() + m_b.size())
    {
        // Rings that cross all the way round give a node every few vertices.
        const std::size_t vertices = m_a.size() + m_b.size();
        m_table.nodes.reserve(vertices + vertices / 2);
        m_marksA.reserve(vertices / 2);
        m_marksB.reserve(vertices / 2);
        for (std::size_t i = 0; i < m_a.size(); ++i)
            m_table.nodes.push_back({m_a[i], static_cast<int>(i), -1, m_a[i]});
        for (std::size_t j = 0; j < m_b.size(); ++j)
            m_table.nodes.push_back({m_b[j], -1, static_cast<int>(j), m_b[j]});
    }

    // The start vertex of each edge against the other edge, and the proper crossing:
    // every vertex meets every edge near it in exactly one pair.
    void Decide(std::uint32_t i, std::uint32_t j)
    {
        const std::uint32_t nextI = m_a.Next(i);
        const std::uint32_t nextJ = m_b.Next(j);
        const Vector_2D& p = m_a[i];
        const Vector_2D& q = m_a[nextI];
        const Vector_2D& r = m_b[j];
        const Vector_2D& s = m_b[nextJ];
        // Which side of each edge's line the other's ends lie on, worked out once for the
        // tests below.
        const Vector_2D pq = q - p;
        const Vector_2D rs = s - r;
        const double o1 = Cross(pq, r - p);
        const double o2 = Cross(pq, s - p);
        const double o3 = Cross(rs, p - r);
        const double o4 = Cross(rs, q - r);
        // Both ends of one edge farther than the tolerance from the other's line, on one
        // side of it: the whole edge is, so nothing of either comes near the other.
        if (OneSideBeyondTolerance(o1, o2, pq) || OneSideBeyondTolerance(o3, o4, rs))
            return;
        const bool pNear = NearSegment(p, r, s, o3);
        const bool rNear = NearSegment(r, p, q, o1);
        if (pNear)
            PlaceVertex(i, r, s, NodeOfB(j), NodeOfB(nextJ), j, m_marksB);
        if (rNear)
            PlaceVertex(NodeOfB(j), p, q, i, nextI, i, m_marksA);
        if (!((o1 > 0.0) != (o2 > 0.0) && (o3 > 0.0) != (o4 > 0.0)))
            return;
        const bool qNear = NearSegment(q, r, s, o4);
        const bool sNear = NearSegment(s, p, q, o2);
        const bool endNear = pNear || rNear || qNear || sNear;
        if (endNear && !CrossesAgainBeyondNearEnd(i, j, {pNear, qNear, rNear, sNear}, {o1, o2, o3, o4}))
            return;
        // Without an end near, the signs are sure and the point lies at least the
        // tolerance from each end.
        const double tA = o3 / (o3 - o4);
        const double tB = o1 / (o1 - o2);
        const Vector_2D point = p + (q - p) * tA;
        if (endNear && (Coincide(point, p) || Coincide(point, q) || Coincide(point, r) || Coincide(point, s)))
            return;
        const auto node = static_cast<std::uint32_t>(m_table.nodes.size());
        m_table.nodes.push_back({point, -1, -1, point});
        m_merger.Grow();
        m_marksA.push_back({i, tA, node});
        m_marksB.push_back({j, tB, node});
    }

    // An end v within the tolerance of the other edge g is a node on it, placed by this
    // pair or by the one its edge starts. Where v's ring dips across g's line at v (its
    // other edge there goes back across within the tolerance of v) and this pair's edge
    // crosses g farther than the tolerance from every end, at a shallow angle, the two
    // polygons overlap in a sliver from v to that crossing. With the interiors on opposite
    // sides, the node at v alone would make them only touch there, and their union would
    // come apart at it: the crossing is then a node too, and the two boundaries share the
    // stretch between. With the interiors on one side, one polygon runs along the other's
    // boundary from inside, and touching it at v instead moves nothing by more than the
    // tolerance. Taken only where it is sure: v alone is near, and one edge's ends lie
    // beyond the tolerance on either side of the other's line.
    // near: p, q, r, s within the tolerance of the other edge; sides: o1 to o4 of Decide.
    bool CrossesAgainBeyondNearEnd(std::uint32_t i, std::uint32_t j, const std::array<bool, 4>& near,
                                   const std::array<double, 4>& sides)
    {
        const auto [pNear, qNear, rNear, sNear] = near;
        if (pNear + qNear + rNear + sNear != 1)
            return false;
        const Vector_2D& p = m_a[i];
        const Vector_2D& r = m_b[j];
        const Vector_2D pq = m_a[m_a.Next(i)] - p;
        const Vector_2D rs = m_b[m_b.Next(j)] - r;
        const auto [o1, o2, o3, o4] = sides;
        if (!EitherSideBeyondTolerance(o1, o2, pq) && !EitherSideBeyondTolerance(o3, o4, rs))
            return false;
        // v, and its neighbour w on the edge outside this pair, against g's line.
        const bool aNear = pNear || qNear;
        const Vector_2D& v = pNear ? p : qNear ? m_a[m_a.Next(i)] : rNear ? r : m_b[m_b.Next(j)];
        const Vector_2D& w = pNear   ? m_a[m_a.Prev(i)]
                             : qNear ? m_a[m_a.Next(m_a.Next(i))]
                             : rNear ? m_b[m_b.Prev(j)]
                                     : m_b[m_b.Next(m_b.Next(j))];
        const double vSide = pNear ? o3 : qNear ? o4 : rNear ? o1 : o2;
        const double wSide = aNear ? Cross(rs, w - r) : Cross(pq, w - p);
        const bool dips =
            (wSide > 0.0) != (vSide > 0.0) && Coincide(v + (w - v) * (vSide / (vSide - wSide)), v);
        if (!dips)
            return false;
        // The two edges' directions and the inputs' turnings tell whether the interiors
        // lie on opposite sides.
        return (Dot(pq, rs) > 0.0) != (m_a.InteriorOnLeft() == m_b.InteriorOnLeft());
    }

    // Where two rings of one input touch, the start vertex of edge i within the tolerance
    // of edge j of the other ring: one node for both rings, so that the walks and the join
    // see the touch. Valid rings of one input never cross.
    void Touch(Input input, std::uint32_t i, std::uint32_t j)
    {
        const InputPoints& points = input == Input::A ? m_a : m_b;
        if (points.RingOf(i) == points.RingOf(j) ||
            !NearSegment(points[i], points[j], points[points.Next(j)]))
            return;
        const auto node = [&](std::uint32_t k) { return input == Input::A ? k : NodeOfB(k); };
        PlaceVertex(node(i), points[j], points[points.Next(j)], node(j), node(points.Next(j)), j,
                    input == Input::A ? m_marksA : m_marksB);
    }

    CrossingTable Finish()
    {
        MergeCloseCrossings();
        MergeCoincidentMarks(m_marksA, m_a);
        MergeCoincidentMarks(m_marksB, m_b);
        MergeMarksAroundSharedCorners(m_marksA, m_a, 0);
        MergeMarksAroundSharedCorners(m_marksB, m_b, NodeOfB(0));
        // A merged node stands for the vertices of both rings it holds, halfway between
        // a vertex of each, so that neither ring's comes first.
        for (std::uint32_t k = 0; k < m_table.nodes.size(); ++k) {
            const std::uint32_t rootIndex = m_merger.Find(k);
            Node& root = m_table.nodes[rootIndex];
            const Node& node = m_table.nodes[k];
            if (root.vertexB < 0 && node.vertexB >= 0) {
                root.vertexB = node.vertexB;
                if (root.vertexA >= 0)
                    root.point = (root.point + node.point) * 0.5;
            }
        }
        PlaceLoneMarksOnTheirEdges();
        m_table.boundaryA = Boundary(m_a.Starts(), 0, m_marksA, m_table.ringStartsA);
        m_table.boundaryB =
            Boundary(m_b.Starts(), static_cast<std::uint32_t>(m_a.size()), m_marksB, m_table.ringStartsB);
        m_table.onBoth.assign(m_table.nodes.size(), 0);
        std::vector<std::uint8_t> onA(m_table.nodes.size(), 0);
        ForEachBounding(m_table.boundaryA, m_table.ringStartsA,
                        [&onA](std::uint32_t node) { onA[node] = 1; });
        ForEachBounding(m_table.boundaryB, m_table.ringStartsB,
                        [&](std::uint32_t node) { m_table.onBoth[node] = onA[node]; });
        return std::move(m_table);
    }

private:
    std::uint32_t NodeOfB(std::uint32_t j) const { return static_cast<std::uint32_t>(m_a.size()) + j; }

    // A vertex within the tolerance of edge from-to: one node with an end it coincides
    // with, else a mark on the edge.
    void PlaceVertex(std::uint32_t vertexNode, const Vector_2D& from, const Vector_2D& to,
                     std::uint32_t fromNode, std::uint32_t toNode, std::uint32_t edge,
                     std::vector<EdgeMark>& marks)
    {
        const Vector_2D& v = m_table.nodes[vertexNode].point;
        if (Coincide(v, from))
            m_merger.Merge(vertexNode, fromNode);
        else if (Coincide(v, to))
            m_merger.Merge(vertexNode, toNode);
        else
            marks.push_back({edge, ParameterAlong(v, from, to), vertexNode});
    }

    // Crossings closer than the tolerance (where one edge passes two edges of the other
    // ring near their sharp corner) are one node.
    void MergeCloseCrossings()
    {
        const auto first = static_cast<std::uint32_t>(m_a.size() + m_b.size());
        std::vector<std::uint32_t> crossings(m_table.nodes.size() - first);
        std::iota(crossings.begin(), crossings.end(), first);
        const auto& nodes = m_table.nodes;
        std::sort(crossings.begin(), crossings.end(), [&nodes](std::uint32_t l, std::uint32_t r) {
            return nodes[l].point.m_x < nodes[r].point.m_x;
        });
        for (std::size_t k = 0; k < crossings.size(); ++k)
            for (std::size_t l = k + 1; l < crossings.size(); ++l) {
                if (nodes[crossings[l]].point.m_x - nodes[crossings[k]].point.m_x >= TOLERANCE_2D)
                    break;
                if (Coincide(nodes[crossings[k]].point, nodes[crossings[l]].point))
                    m_merger.Merge(crossings[k], crossings[l]);
            }
    }

    // Marks that the tolerance cannot tell apart where they meet the edge are one node:
    // the vertices of two rings of the other input where those rings touch, such a vertex
    // and a crossing at it, or two vertices of a ring a few tolerances across that lie
    // within the tolerance of the edge on either side of it. Read at the edge: two points
    // less than the tolerance from an edge and from each other along it are one place on
    // it, however far apart across it, or the ring between them would cross the edge
    // there in a direction that rounding chose.
    void MergeCoincidentMarks(std::vector<EdgeMark>& marks, const InputPoints& points)
    {
        std::sort(marks.begin(), marks.end(), [](const EdgeMark& l, const EdgeMark& r) {
            return l.edge != r.edge ? l.edge < r.edge : l.t < r.t;
        });
        for (std::size_t m = 0; m + 1 < marks.size(); ++m) {
            const EdgeMark& mark = marks[m];
            const EdgeMark& next = marks[m + 1];
            if (mark.edge != next.edge)
                continue;
            const Vector_2D& from = points[mark.edge];
            const Vector_2D along = points[points.Next(mark.edge)] - from;
            if (Coincide(from + along * mark.t, from + along * next.t))
                m_merger.Merge(mark.node, next.node);
        }
    }

    // A node marked on both edges at a corner lies within the tolerance of both, and the
    // ring's boundary would pass it, the corner and it again: the fold would take the
    // corner out of that boundary. Where the corner holds a vertex of the other input too,
    // the other boundary still passes it, and the two would no longer meet there; the node
    // is then the corner. The marks are sorted by edge.
    void MergeMarksAroundSharedCorners(const std::vector<EdgeMark>& marks, const InputPoints& points,
                                       std::uint32_t firstNode)
    {
        // The nodes' roots as they stand before this merging: the corners below are
        // found by them.
        std::vector<std::uint32_t> roots(marks.size());
        for (std::size_t m = 0; m < marks.size(); ++m)
            roots[m] = m_merger.Find(marks[m].node);
        const auto byEdge = [](const EdgeMark& mark, std::uint32_t edge) { return mark.edge < edge; };
        for (std::size_t m = 0; m < marks.size(); ++m) {
            // The edge leaving the corner is numbered by it. Whether a corner merges
            // depends only on the corner, so the marks of one edge may come in any order.
            const std::uint32_t corner = points.Next(marks[m].edge);
            bool markedThere = false;
            for (auto k = std::lower_bound(marks.begin(), marks.end(), corner, byEdge);
                 !markedThere && k != marks.end() && k->edge == corner; ++k)
                markedThere = roots[static_cast<std::size_t>(k - marks.begin())] == roots[m];
            if (!markedThere)
                continue;
            const std::uint32_t cornerRoot = m_merger.Find(firstNode + corner);
            if (cornerRoot != firstNode + corner || HoldsOthers(cornerRoot))
                m_merger.Merge(roots[m], cornerRoot);
        }
    }

    // Whether other nodes were merged into this root one.
    bool HoldsOthers(std::uint32_t root)
    {
        for (std::uint32_t k = 0; k < m_table.nodes.size(); ++k)
            if (k != root && m_merger.Find(k) == root)
                return true;
        return false;
    }

    // Where the exact boundaries meet at each node (see Node::exact): a vertex within the
    // tolerance of the other input's edge, one node with nothing else, meets it at its
    // nearest point there.
    void PlaceLoneMarksOnTheirEdges()
    {
        for (Node& node : m_table.nodes)
            node.exact = node.point;
        // Per node, saturating at 2: the nodes merged into it, and the marks it has.
        std::vector<std::uint8_t> members(m_table.nodes.size(), 0);
        std::vector<std::uint8_t> marked(m_table.nodes.size(), 0);
        const auto count = [](std::uint8_t& n) { n = static_cast<std::uint8_t>(std::min(n + 1, 2)); };
        for (std::uint32_t k = 0; k < m_table.nodes.size(); ++k)
            count(members[m_merger.Find(k)]);
        for (const std::vector<EdgeMark>* marks : {&m_marksA, &m_marksB})
            for (const EdgeMark& mark : *marks)
                count(marked[m_merger.Find(mark.node)]);
        const auto place = [&](const std::vector<EdgeMark>& marks, const InputPoints& points) {
            for (const EdgeMark& mark : marks) {
                const std::uint32_t root = m_merger.Find(mark.node);
                if (members[root] == 1 && marked[root] == 1)
                    m_table.nodes[root].exact =
                        points[mark.edge] + (points[points.Next(mark.edge)] - points[mark.edge]) * mark.t;
            }
        };
        place(m_marksA, m_a);
        place(m_marksB, m_b);
    }

    // Each ring's vertices with the marks on each edge (sorted along it), in order, as
    // merged nodes, the rings one after another; ringStarts gets where each begins.
    std::vector<BoundaryPoint> Boundary(const std::vector<std::uint32_t>& starts, std::uint32_t firstNode,
                                        const std::vector<EdgeMark>& marks,
                                        std::vector<std::uint32_t>& ringStarts)
    {
        std::vector<BoundaryPoint> points;
        points.reserve(starts.back() + marks.size());
        ringStarts.assign(1, 0);
        std::size_t m = 0;
        for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
            const std::size_t begin = points.size();
            for (std::uint32_t edge = starts[r]; edge < starts[r + 1]; ++edge) {
                Append(points, begin, {m_merger.Find(firstNode + edge), edge, 0.0, edge, 0.0});
                for (; m < marks.size() && marks[m].edge == edge; ++m)
                    Append(points, begin, {m_merger.Find(marks[m].node), edge, marks[m].t, edge, marks[m].t});
            }
            CloseUp(points, begin);
            PassEachNodeOnce(points, begin);
            ringStarts.push_back(static_cast<std::uint32_t>(points.size()));
        }
        return points;
    }

    // Merging nodes within the tolerance of each other can bring a ring back to a node it
    // has passed (a ring a few tolerances across, at the other's vertex). Each node is
    // passed once: of the two loops the ring makes from that node, the smaller one, which
    // lies within the tolerance of the node, goes. The loop kept leaves the node by one
    // pass and comes back to it by the other, each at its own place of the ring.
    void PassEachNodeOnce(std::vector<BoundaryPoint>& points, std::size_t begin)
    {
        m_seen.resize(m_table.nodes.size(), -1);
        for (;;) {
            std::size_t k = 0;
            std::size_t l = begin;
            for (; l < points.size(); ++l) {
                int& seen = m_seen[points[l].node];
                if (seen >= 0) {
                    k = static_cast<std::size_t>(seen);
                    break;
                }
                seen = static_cast<int>(l);
            }
            for (std::size_t j = begin; j < std::min(l, points.size()); ++j)
                m_seen[points[j].node] = -1;
            if (l == points.size())
                return;
            const auto at = [&points](std::size_t i) {
                return points.begin() + static_cast<std::ptrdiff_t>(i);
            };
            std::vector<BoundaryPoint> inner(at(k), at(l));
            std::vector<BoundaryPoint> outer(at(l), points.end());
            outer.insert(outer.end(), at(begin), at(k));
            inner.front().arrivalEdge = points[l].arrivalEdge;
            inner.front().arrivalT = points[l].arrivalT;
            outer.front().arrivalEdge = points[k].arrivalEdge;
            outer.front().arrivalT = points[k].arrivalT;
            const std::vector<BoundaryPoint>& kept = LoopArea(inner) < LoopArea(outer) ? outer : inner;
            points.resize(begin);
            for (const BoundaryPoint& point : kept)
                Append(points, begin, point);
            CloseUp(points, begin);
        }
    }

    double LoopArea(const std::vector<BoundaryPoint>& loop) const
    {
        Ring ring;
        ring.reserve(loop.size());
        for (const BoundaryPoint& point : loop)
            ring.push_back(m_table.nodes[point.node].point);
        return std::fabs(TwiceSignedArea(ring));
    }

    // Calls f with each node of the rings that still bound something: a ring the merging
    // has cut down to two nodes or fewer was thinner than the tolerance, and meets nothing.
    template <typename F>
    static void ForEachBounding(const std::vector<BoundaryPoint>& points,
                                const std::vector<std::uint32_t>& starts, F f)
    {
        for (std::size_t r = 0; r + 1 < starts.size(); ++r)
            if (starts[r + 1] - starts[r] >= 3)
                for (std::size_t k = starts[r]; k < starts[r + 1]; ++k)
                    f(points[k].node);
    }

    // Appends to the ring that begins at entry `begin` unless it stays at the node, or
    // folds back onto the one before. Staying at the node, the ring leaves it by the
    // later pass.
    static void Append(std::vector<BoundaryPoint>& points, std::size_t begin, const BoundaryPoint& point)
    {
        const std::size_t n = points.size() - begin;
        if (n >= 1 && points.back().node == point.node) {
            points.back().edge = point.edge;
            points.back().t = point.t;
            return;
        }
        if (n >= 2 && points[points.size() - 2].node == point.node) {
            points.pop_back();
            return;
        }
        points.push_back(point);
    }

    // The same across the wrap from the ring's last entry to its first.
    static void CloseUp(std::vector<BoundaryPoint>& points, std::size_t begin)
    {
        for (bool changed = true; changed && points.size() - begin >= 2;) {
            changed = false;
            const std::size_t n = points.size() - begin;
            const std::size_t last = points.size() - 1;
            if (points[last].node == points[begin].node) {
                points.pop_back();
                changed = true;
            } else if (n >= 3 && points[last - 1].node == points[begin].node) {
                // The fold cut off, the ring comes back to its first node by the pass
                // before the fold.
                points[begin].arrivalEdge = points[last - 1].arrivalEdge;
                points[begin].arrivalT = points[last - 1].arrivalT;
                points.resize(points.size() - 2);
                changed = true;
            } else if (n >= 3 && points[last].node == points[begin + 1].node) {
                const auto first = points.begin() + static_cast<std::ptrdiff_t>(begin);
                points.erase(first, first + 2);
                changed = true;
            }
        }
    }

    InputPoints m_a;
    InputPoints m_b;
    NodeMerger m_merger;
    CrossingTable m_table;
    std::vector<EdgeMark> m_marksA;
    std::vector<EdgeMark> m_marksB;
    // Per node, scratch for PassEachNodeOnce: where the ring being read passed it, or -1.
    std::vector<int> m_seen;
};

}  // namespace

CrossingTable BuildCrossingTable(std::span<const Ring> a, std::span<const Ring> b)
{
    TableBuilder builder(a, b);
    // Each pair is decided as the sweep finds it: spiky rings have pairs by the square
    // of their size, and only a few of them give a node.
    VisitNearEdgePairs(a, b, 2.0 * TOLERANCE_2D, [&builder](std::span<const EdgePair> pairs) {
        for (const EdgePair& pair : pairs)
            builder.Decide(pair.first, pair.second);
    });
    // Each pair of one input's edges once: either edge's start may touch the other.
    const auto touches = [&builder](Input input) {
        return [&builder, input](std::span<const EdgePair> pairs) {
            for (const auto& [i, j] : pairs) {
                builder.Touch(input, i, j);
                builder.Touch(input, j, i);
            }
        };
    };
    if (a.size() > 1)
        VisitNearEdgePairs(a, 2.0 * TOLERANCE_2D, touches(Input::A));
    if (b.size() > 1)
        VisitNearEdgePairs(b, 2.0 * TOLERANCE_2D, touches(Input::B));
    return builder.Finish();
}

}  // namespace clipora
