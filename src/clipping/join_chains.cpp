#include "clipping/join_chains.h"

namespace clipora {

namespace {

constexpr int JOIN_PASS_LIMIT = 1000;

void AppendRing(Polygon_2D& target, const VertexRing& ring, bool reversed)
{
    if (reversed) {
        for (auto it = ring.rbegin(); it != ring.rend(); ++it)
            target.AppendDistinctVertex(*it);
    } else {
        for (const VertexPtr& vertex : ring)
            target.AppendDistinctVertex(vertex);
    }
}

}  // namespace

int AppendAdjoiningChain(Polygon_2D& p, Polygon_2D& owner)
{
    if (p.m_vertices.empty())
        return 0;
    const Vector_2D last = *p.m_vertices.back();
    // A chain whose ends already meet (in practice a single vertex) is not extended.
    if (Distance(*p.m_vertices.front(), last) < TOLERANCE_2D)
        return 0;
    for (auto it = owner.m_children.begin(); it != owner.m_children.end(); ++it) {
        Polygon_2D& q = **it;
        if (&q == &p || q.m_vertices.empty())
            continue;
        // The two walks make separate objects for one crossing: ends match by position.
        if (Distance(last, *q.m_vertices.front()) < TOLERANCE_2D)
            AppendRing(p, q.m_vertices, false);
        else if (Distance(last, *q.m_vertices.back()) < TOLERANCE_2D)
            AppendRing(p, q.m_vertices, true);
        else
            continue;
        q.Clear();
        owner.m_children.erase(it);
        return 1;
    }
    return 0;
}

void JoinChains(Polygon_2D& owner)
{
    if (owner.m_children.empty())
        return;
    for (int pass = 0; pass < JOIN_PASS_LIMIT; ++pass) {
        const std::size_t before = owner.m_children.size();
        for (std::size_t i = 0; i < owner.m_children.size(); ++i) {
            Polygon_2D& p = *owner.m_children[i];
            p.m_fillStyle = FILL_SOLID;
            p.m_fillColor = COLOR_YELLOW;
            if (AppendAdjoiningChain(p, owner) == 1) {
                // The chain's new last vertex may meet the next one at once.
                AppendAdjoiningChain(p, owner);
                break;
            }
        }
        const std::size_t after = owner.m_children.size();
        if (after == before || after == 0)
            break;
    }
}

}  // namespace clipora
