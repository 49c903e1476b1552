#include "clipping/crossing_table.h"

#include <algorithm>
#include <numeric>

#include "geometry/edge_pairs.h"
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

// Whether two points lie on one side of a line, both farther from it than TOLERANCE_2D,
// given their sides (cross products with the line's direction d).
bool OneSideBeyondTolerance(double side1, double side2, const Vector_2D& d)
{
    const double reach2 = TOLERANCE_2D * TOLERANCE_2D * Dot(d, d);
    return (side1 > 0.0) == (side2 > 0.0) && side1 * side1 > reach2 && side2 * side2 > reach2;
}

class TableBuilder {
public:
    TableBuilder(const Ring& a, const Ring& b, std::size_t pairs)
        : m_a(a), m_b(b), m_merger(a.size() + b.size())
    {
        // Most pairs meet nowhere; a few give a node.
        m_table.nodes.reserve(a.size() + b.size() + pairs / 4);
        m_marksA.reserve(pairs / 4);
        m_marksB.reserve(pairs / 4);
        for (std::size_t i = 0; i < a.size(); ++i)
            m_table.nodes.push_back({a[i], static_cast<int>(i), -1});
        for (std::size_t j = 0; j < b.size(); ++j)
            m_table.nodes.push_back({b[j], -1, static_cast<int>(j)});
    }

    // The start vertex of each edge against the other edge, and the proper crossing:
    // every vertex meets every edge near it in exactly one pair.
    void Decide(std::uint32_t i, std::uint32_t j)
    {
        const std::uint32_t nextI = i + 1 < m_a.size() ? i + 1 : 0;
        const std::uint32_t nextJ = j + 1 < m_b.size() ? j + 1 : 0;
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
        if (pNear || rNear)
            return;
        // Farther than the tolerance from every end: the signs are sure, and the point
        // lies at least the tolerance from each end.
        if (!((o1 > 0.0) != (o2 > 0.0) && (o3 > 0.0) != (o4 > 0.0)))
            return;
        if (NearSegment(q, r, s, o4) || NearSegment(s, p, q, o2))
            return;
        const double tA = o3 / (o3 - o4);
        const double tB = o1 / (o1 - o2);
        const auto node = static_cast<std::uint32_t>(m_table.nodes.size());
        m_table.nodes.push_back({p + (q - p) * tA, -1, -1});
        m_merger.Grow();
        m_marksA.push_back({i, tA, node});
        m_marksB.push_back({j, tB, node});
    }

    CrossingTable Finish()
    {
        MergeCloseCrossings();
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
        m_table.boundaryA = Boundary(m_a.size(), 0, m_marksA);
        m_table.boundaryB = Boundary(m_b.size(), static_cast<std::uint32_t>(m_a.size()), m_marksB);
        m_table.onBoth.assign(m_table.nodes.size(), 0);
        std::vector<std::uint8_t> onA(m_table.nodes.size(), 0);
        for (const BoundaryPoint& point : m_table.boundaryA)
            onA[point.node] = 1;
        for (const BoundaryPoint& point : m_table.boundaryB)
            m_table.onBoth[point.node] = onA[point.node];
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

    // The ring's vertices with the marks on each edge, in order along it, as merged nodes.
    std::vector<BoundaryPoint> Boundary(std::size_t count, std::uint32_t firstNode,
                                        std::vector<EdgeMark>& marks)
    {
        std::sort(marks.begin(), marks.end(), [](const EdgeMark& l, const EdgeMark& r) {
            return l.edge != r.edge ? l.edge < r.edge : l.t < r.t;
        });
        std::vector<BoundaryPoint> points;
        points.reserve(count + marks.size());
        std::size_t m = 0;
        for (std::uint32_t edge = 0; edge < count; ++edge) {
            Append(points, {m_merger.Find(firstNode + edge), edge, 0.0});
            for (; m < marks.size() && marks[m].edge == edge; ++m)
                Append(points, {m_merger.Find(marks[m].node), edge, marks[m].t});
        }
        CloseUp(points);
        return points;
    }

    // Appends unless the boundary stays at the node, or folds back onto the one before.
    static void Append(std::vector<BoundaryPoint>& points, const BoundaryPoint& point)
    {
        if (!points.empty() && points.back().node == point.node)
            return;
        if (points.size() >= 2 && points[points.size() - 2].node == point.node) {
            points.pop_back();
            return;
        }
        points.push_back(point);
    }

    // The same across the wrap from the last entry to the first.
    static void CloseUp(std::vector<BoundaryPoint>& points)
    {
        for (bool changed = true; changed && points.size() >= 2;) {
            changed = false;
            const std::size_t n = points.size();
            if (points[n - 1].node == points[0].node) {
                points.pop_back();
                changed = true;
            } else if (n >= 3 && points[n - 2].node == points[0].node) {
                points.resize(n - 2);
                changed = true;
            } else if (n >= 3 && points[n - 1].node == points[1].node) {
                points.erase(points.begin(), points.begin() + 2);
                changed = true;
            }
        }
    }

    const Ring& m_a;
    const Ring& m_b;
    NodeMerger m_merger;
    CrossingTable m_table;
    std::vector<EdgeMark> m_marksA;
    std::vector<EdgeMark> m_marksB;
};

}  // namespace

CrossingTable BuildCrossingTable(const Ring& a, const Ring& b)
{
    const std::vector<EdgePair> pairs = NearEdgePairs(a, b, 2.0 * TOLERANCE_2D);
    TableBuilder builder(a, b, pairs.size());
    for (const EdgePair& pair : pairs)
        builder.Decide(pair.first, pair.second);
    return builder.Finish();
}

}  // namespace clipora
