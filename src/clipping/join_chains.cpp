#include "clipping/join_chains.h"

namespace clipora {

namespace {

constexpr int JOIN_PASS_LIMIT = 1000;

// A new piece with the chain's style, holding the chain's vertices from index `from` on.
std::unique_ptr<Polygon_2D> SplitOff(Polygon_2D& chain, std::size_t from)
{
    auto piece = std::make_unique<Polygon_2D>();
    piece->m_lineColor = chain.m_lineColor;
    piece->m_lineWidth = chain.m_lineWidth;
    piece->m_fillStyle = chain.m_fillStyle;
    piece->m_fillColor = chain.m_fillColor;
    const auto at = chain.m_vertices.begin() + static_cast<std::ptrdiff_t>(from);
    piece->m_vertices.assign(at, chain.m_vertices.end());
    chain.m_vertices.erase(at, chain.m_vertices.end());
    return piece;
}

// The guarded append of a donor's vertex. A vertex that the chain holds already, other
// than at its ends, means the boundary has come back to a point it passed: pieces that
// touch there. The loop since that point is a piece of its own and leaves the chain.
// Returning to the first vertex closes the chain, and a donor that goes on from there
// starts it afresh.
void AppendJoined(Polygon_2D& chain, const VertexPtr& vertex, Polygon_2D& owner)
{
    int at = chain.IndexOfObject(vertex.get());
    if (at < 0)
        at = chain.FindVertexIndex(*vertex);
    if (at < 0) {
        chain.m_vertices.push_back(vertex);
        return;
    }
    const auto index = static_cast<std::size_t>(at);
    if (index + 1 == chain.m_vertices.size() || index == 0)
        return;
    // Fewer than three vertices enclose nothing: a spike within the tolerance, dropped.
    if (chain.m_vertices.size() - index < 3) {
        chain.m_vertices.resize(index + 1);
        return;
    }
    owner.m_children.push_back(SplitOff(chain, index));
    chain.m_vertices.push_back(vertex);
}

void AppendRing(Polygon_2D& target, const VertexRing& ring, bool reversed, Polygon_2D& owner)
{
    const std::size_t count = ring.size();
    for (std::size_t k = 0; k < count; ++k)
        AppendJoined(target, ring[reversed ? count - 1 - k : k], owner);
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
        if (it->get() == &p || (*it)->m_vertices.empty())
            continue;
        // The two walks make separate objects for one crossing: ends match by position.
        const bool forwards = Distance(last, *(*it)->m_vertices.front()) < TOLERANCE_2D;
        if (!forwards && !(Distance(last, *(*it)->m_vertices.back()) < TOLERANCE_2D))
            continue;
        // Out of the list first: appending may split pieces off into it.
        const std::unique_ptr<Polygon_2D> donor = std::move(*it);
        owner.m_children.erase(it);
        AppendRing(p, donor->m_vertices, !forwards, owner);
        donor->Clear();
        return 1;
    }
    return 0;
}

void JoinChains(Polygon_2D& owner)
{
    if (owner.m_children.empty())
        return;
    for (int pass = 0; pass < JOIN_PASS_LIMIT; ++pass) {
        // A join that splits a touching piece off leaves the count as it was, so the
        // passes end on a pass without a join rather than on an unchanged count.
        bool joined = false;
        for (std::size_t i = 0; i < owner.m_children.size() && !joined; ++i) {
            Polygon_2D& p = *owner.m_children[i];
            p.m_fillStyle = FILL_SOLID;
            p.m_fillColor = COLOR_YELLOW;
            if (AppendAdjoiningChain(p, owner) == 1) {
                // The chain's new last vertex may meet the next one at once.
                AppendAdjoiningChain(p, owner);
                joined = true;
            }
        }
        if (!joined || owner.m_children.empty())
            break;
    }
}

}  // namespace clipora
