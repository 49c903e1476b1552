#include "clipping/join_chains.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace clipora {

namespace {

constexpr int JOIN_PASS_LIMIT = 1000;

// A chain whose ring has come round to its start is a finished piece: it takes no
// further chain and is taken by none, even where another piece touches its last vertex.
constexpr std::string_view TAG_CLOSED = "Closed";

// Compared with the text itself, length first: the joins ask for every chain, again and again.
bool IsClosed(const Polygon_2D& chain)
{
    return std::ranges::any_of(chain.m_tags, [](const std::string& tag) { return tag == TAG_CLOSED; });
}
void MarkClosed(Polygon_2D& chain)
{
    if (!IsClosed(chain))
        chain.m_tags.emplace_back(TAG_CLOSED);
}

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
void AppendJoined(Polygon_2D& chain, VertexPtr vertex, bool last, Polygon_2D& owner)
{
    const int at = chain.IndexOfVertex(*vertex);
    if (at < 0) {
        chain.m_vertices.push_back(std::move(vertex));
        return;
    }
    const auto index = static_cast<std::size_t>(at);
    const std::size_t end = chain.m_vertices.size() - 1;
    if (index == end)
        return;
    // A loop of fewer than three vertices encloses nothing: a spike, dropped.
    if (end - index < 2) {
        chain.m_vertices.resize(index + 1);
        return;
    }
    // Back at the start: the ring is round. The donor's last vertex closes it; a donor
    // that only passes the start goes on round.
    if (index == 0) {
        if (last)
            MarkClosed(chain);
        return;
    }
    // Anywhere else the loop since that point is a piece of its own.
    std::unique_ptr<Polygon_2D> loop = SplitOff(chain, index);
    MarkClosed(*loop);
    owner.m_children.push_back(std::move(loop));
    chain.m_vertices.push_back(std::move(vertex));
}

// Moves the donor's vertex references over: the donor is released right after.
void AppendRing(Polygon_2D& target, VertexRing& ring, bool reversed, Polygon_2D& owner)
{
    const std::size_t count = ring.size();
    for (std::size_t k = 0; k < count; ++k)
        AppendJoined(target, std::move(ring[reversed ? count - 1 - k : k]), k + 1 == count, owner);
}

// Appends the first chain with an end within TOLERANCE_2D of `end` and releases it.
// False if none matches.
bool AppendChainAt(Polygon_2D& p, const Vector_2D& end, Polygon_2D& owner)
{
    for (auto it = owner.m_children.begin(); it != owner.m_children.end(); ++it) {
        const VertexRing& ring = (*it)->m_vertices;
        if (it->get() == &p || ring.empty())
            continue;
        // Both ends boxed out at once, so most chains cost one branch on two loads made side by side.
        const Vector_2D& front = *ring.front();
        const Vector_2D& back = *ring.back();
        if (!(MayBeWithin(end, front, TOLERANCE_2D) | MayBeWithin(end, back, TOLERANCE_2D)) || IsClosed(**it))
            continue;
        // The two walks make separate objects for one crossing: ends match by position.
        const bool forwards = Coincide(end, front);
        if (!forwards && !Coincide(end, back))
            continue;
        // Out of the list first: appending may split pieces off into it.
        const std::unique_ptr<Polygon_2D> donor = std::move(*it);
        owner.m_children.erase(it);
        AppendRing(p, donor->m_vertices, !forwards, owner);
        donor->Clear();
        return true;
    }
    return false;
}

}  // namespace

int AppendAdjoiningChain(Polygon_2D& p, Polygon_2D& owner)
{
    if (p.m_vertices.empty() || IsClosed(p))
        return 0;
    const VertexRing& ring = p.m_vertices;
    // A chain whose ends already meet (in practice a single vertex) is not extended.
    if (Coincide(*ring.front(), *ring.back()))
        return 0;
    return AppendChainAt(p, *ring.back(), owner) ? 1 : 0;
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
    for (const auto& piece : owner.m_children)
        std::erase(piece->m_tags, TAG_CLOSED);
}

}  // namespace clipora
