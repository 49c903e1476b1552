#include "clipping/bridge_open_pieces.h"

#include <optional>
#include <vector>

#include "clipping/inside_chains.h"
#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Gaps left by the walks are local: a corner or two of one ring.
constexpr std::size_t BRIDGE_VERTEX_LIMIT = 4;

bool OnEdge(const Vector_2D& p, const VertexRing& ring, std::size_t k)
{
    return NearSegment(p, *ring[k], *ring[(k + 1) % ring.size()]);
}

bool OnBoundary(const Vector_2D& p, const VertexRing& ring)
{
    for (std::size_t k = 0; k < ring.size(); ++k)
        if (OnEdge(p, ring, k))
            return true;
    return false;
}

// Whether p lies on either edge at the ring vertex that is this very object, where the
// polygon links it; an object that only the piece holds needs no look.
bool OnEdgeAtVertex(const Vector_2D& p, const Polygon_2D& polygon, const VertexPtr& vertex)
{
    if (vertex.use_count() < 2)
        return false;
    const int at = polygon.IndexOfObject(vertex.get());
    if (at < 0)
        return false;
    const VertexRing& ring = polygon.m_vertices;
    const auto k = static_cast<std::size_t>(at);
    return OnEdge(p, ring, k) || OnEdge(p, ring, (k + ring.size() - 1) % ring.size());
}

// A piece is closed when its ends meet, or when the edge that closes it runs along
// either input's boundary (a whole ring taken in one chain closes that way).
bool IsOpen(const VertexRing& piece, const Polygon_2D& a, const Polygon_2D& b)
{
    if (piece.size() < 2 || Coincide(*piece.front(), *piece.back()))
        return false;
    const Vector_2D mid = (*piece.front() + *piece.back()) * 0.5;
    // The closing edge mostly runs along an input edge at one of the piece's ends: those
    // edges are tried before the whole boundaries.
    for (const VertexPtr* end : {&piece.back(), &piece.front()})
        if (OnEdgeAtVertex(mid, a, *end) || OnEdgeAtVertex(mid, b, *end))
            return false;
    return !OnBoundary(mid, a.m_vertices) && !OnBoundary(mid, b.m_vertices);
}

struct Bridge {
    VertexRing via;           // ring vertices passed, in order
    const Polygon_2D* along;  // the polygon whose boundary it follows
    double length;
};

// Fewer ring vertices first, then the shorter way.
bool IsBetter(const Bridge& candidate, const std::optional<Bridge>& best)
{
    return !best || candidate.via.size() < best->via.size() ||
           (candidate.via.size() == best->via.size() && candidate.length < best->length);
}

double PathLength(const Vector_2D& from, const VertexRing& via, const Vector_2D& to)
{
    double length = 0.0;
    Vector_2D at = from;
    for (const VertexPtr& vertex : via) {
        length += Distance(at, *vertex);
        at = *vertex;
    }
    return length + Distance(at, to);
}

// Follows the ring from the edge k that holds `from`, one way round, to the first edge
// that holds `to` ahead of it; every vertex passed must lie inside the other polygon.
std::optional<VertexRing> FollowRing(const Vector_2D& from, const Vector_2D& to, const VertexRing& ring,
                                     std::size_t k, bool forwards, const Polygon_2D& other)
{
    const std::size_t count = ring.size();
    VertexRing via;
    for (std::size_t step = 0; step <= BRIDGE_VERTEX_LIMIT; ++step) {
        const std::size_t edge = forwards ? (k + step) % count : (k + count - step % count) % count;
        const Vector_2D& start = *ring[edge];
        const Vector_2D& end = *ring[(edge + 1) % count];
        const Vector_2D ahead = forwards ? end - start : start - end;
        if (OnEdge(to, ring, edge) && (step > 0 || Dot(to - from, ahead) >= 0.0))
            return via;
        const VertexPtr& next = forwards ? ring[(edge + 1) % count] : ring[edge];
        if (other.ContainsPoint(*next) == 0)
            return std::nullopt;
        via.push_back(next);
    }
    return std::nullopt;
}

// The bridge from `from` to `to` along either polygon that passes the fewest vertices,
// then the shortest.
std::optional<Bridge> FindBridge(const Vector_2D& from, const Vector_2D& to, const Polygon_2D& a,
                                 const Polygon_2D& b)
{
    std::optional<Bridge> best;
    for (const Polygon_2D* along : {&a, &b}) {
        const Polygon_2D& other = along == &a ? b : a;
        const VertexRing& ring = along->m_vertices;
        for (std::size_t k = 0; k < ring.size(); ++k) {
            if (!OnEdge(from, ring, k))
                continue;
            for (const bool forwards : {true, false}) {
                std::optional<VertexRing> via = FollowRing(from, to, ring, k, forwards, other);
                if (!via)
                    continue;
                Bridge bridge{std::move(*via), along, 0.0};
                bridge.length = PathLength(from, bridge.via, to);
                if (IsBetter(bridge, best))
                    best = std::move(bridge);
            }
        }
    }
    return best;
}

void AddOutlineChain(Polygon_2D& outline, const Vector_2D& from, const VertexRing& via, const Vector_2D& to)
{
    std::unique_ptr<Polygon_2D> chain = MakeChain(outline.m_lineColor);
    chain->AppendDistinctVertex(MakeVertex(from));
    for (const VertexPtr& vertex : via)
        chain->AppendDistinctVertex(MakeVertex(*vertex));
    chain->AppendDistinctVertex(MakeVertex(to));
    outline.m_children.push_back(std::move(chain));
}

}  // namespace

void BridgeOpenPieces(Polygon_2D& result, const Polygon_2D& a, const Polygon_2D& b, Polygon_2D& aOutline,
                      Polygon_2D& bOutline)
{
    std::vector<Polygon_2D*> open;
    for (const auto& piece : result.m_children)
        if (IsOpen(piece->m_vertices, a, b))
            open.push_back(piece.get());
    while (!open.empty()) {
        Polygon_2D& piece = *open.front();
        const Vector_2D last = *piece.m_vertices.back();
        std::optional<Bridge> best;
        std::size_t target = 0;
        for (std::size_t i = 0; i < open.size(); ++i) {
            std::optional<Bridge> bridge = FindBridge(last, *open[i]->m_vertices.front(), a, b);
            if (bridge && IsBetter(*bridge, best)) {
                best = std::move(bridge);
                target = i;
            }
        }
        if (!best) {
            open.erase(open.begin());
            continue;
        }
        Polygon_2D& taken = *open[target];
        if (!best->via.empty())
            AddOutlineChain(best->along == &a ? aOutline : bOutline, last, best->via,
                            *taken.m_vertices.front());
        for (const VertexPtr& vertex : best->via)
            piece.AppendDistinctVertex(vertex);
        if (&taken == &piece) {
            open.erase(open.begin());
            continue;
        }
        for (const VertexPtr& vertex : taken.m_vertices)
            piece.AppendDistinctVertex(vertex);
        taken.m_vertices.clear();
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(target));
    }
    std::erase_if(result.m_children,
                  [](const std::unique_ptr<Polygon_2D>& piece) { return piece->m_vertices.empty(); });
}

}  // namespace clipora
