#include "clipping/inside_chains.h"

#include <vector>

#include "clipping/edge_crossings.h"

namespace clipora {

namespace {

constexpr short CHAIN_LINE_WIDTH = 3;

// The walk state kept across edges: the chain being extended and whether the walk
// is inside b.
class ChainWalk {
public:
    explicit ChainWalk(Polygon_2D& out) : m_out(out) {}

    bool Inside() const { return m_inside; }
    void Leave() { m_inside = false; }
    // Whether the stretch from the chain's end to p stays inside b.
    void Recheck(const Polygon_2D& b, const Vector_2D& p)
    {
        m_inside = b.ContainsPoint((*m_current->m_vertices.back() + p) * 0.5) != 0;
    }

    void StartChain()
    {
        auto chain = std::make_unique<Polygon_2D>();
        chain->m_lineWidth = CHAIN_LINE_WIDTH;
        chain->m_fillStyle = FILL_OUTLINE_ONLY;
        chain->m_lineColor = m_out.m_lineColor;
        m_current = chain.get();
        m_out.m_children.push_back(std::move(chain));
        m_inside = true;
    }

    void Append(const VertexPtr& vertex) { m_current->AppendDistinctVertex(vertex); }
    // A crossing point gets an object of its own only when the chain takes it.
    void AppendPoint(const Vector_2D& p)
    {
        if (m_current->FindVertexIndex(p) < 0)
            m_current->m_vertices.push_back(MakeVertex(p));
    }

private:
    Polygon_2D& m_out;
    Polygon_2D* m_current = nullptr;
    bool m_inside = false;
};

}  // namespace

void CollectInsideChains(const Polygon_2D& a, const Polygon_2D& b, Polygon_2D& out)
{
    const VertexRing& ring = a.m_vertices;
    const std::size_t count = ring.size();
    if (count == 0)
        return;
    // Each vertex is tested once, though it starts one edge and ends the one before.
    std::vector<bool> vertexInside(count);
    for (std::size_t i = 0; i < count; ++i)
        vertexInside[i] = b.ContainsPoint(*ring[i]) != 0;

    ChainWalk walk(out);
    std::vector<Vector_2D> crossings;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const VertexPtr& v = ring[i];
        const VertexPtr& n = ring[j];
        if (Distance(*v, *n) < TOLERANCE_2D)
            continue;
        EdgeCrossings(b, *v, *n, crossings);

        if (!vertexInside[i]) {
            walk.Leave();
        } else if (walk.Inside()) {
            walk.Append(v);
        } else if (!crossings.empty() || vertexInside[j]) {
            // A vertex on b's boundary reached from outside starts a chain only
            // when the walk goes on inside from it.
            walk.StartChain();
            walk.Append(v);
        }

        for (const Vector_2D& p : crossings) {
            if (Distance(p, *v) < TOLERANCE_2D)
                continue;
            if (walk.Inside())
                walk.Recheck(b, p);
            if (!walk.Inside())
                walk.StartChain();
            walk.AppendPoint(p);
        }

        if (!vertexInside[j]) {
            walk.Leave();
        } else {
            if (!walk.Inside())
                walk.StartChain();
            walk.Append(n);
        }
    }
}

}  // namespace clipora
