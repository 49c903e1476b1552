#include "clipping/clip_polygons.h"

#include "clipping/bridge_open_pieces.h"
#include "clipping/inside_chains.h"
#include "clipping/join_chains.h"
#include "clipping/stray_outline_points.h"
#include "geometry/draw_codes.h"
#include "scene/remove_redundant_vertices.h"
#include "scene/scene_state.h"

namespace clipora {

namespace {

// The drifting pieces cover their whole way out in this many steps.
constexpr double DRIFT_STEPS = 30.0;

// Fewer than three vertices enclose nothing: what is left of a sliver along a
// boundary the two walks judged apart within the tolerance.
void DropDegeneratePieces(Polygon_2D& result, DroppedPoints& dropped)
{
    std::erase_if(result.m_children, [&dropped](const std::unique_ptr<Polygon_2D>& piece) {
        if (piece->m_vertices.size() >= 3)
            return false;
        for (const VertexPtr& vertex : piece->m_vertices)
            dropped.push_back(*vertex);
        piece->Clear();
        return true;
    });
}

// A vertex that only the chain holds cannot be one of b's: the walk's crossing points
// need no scan of b's ring.
bool LinkedBy(const Polygon_2D& b, const VertexPtr& vertex)
{
    return vertex.use_count() > 1 && b.LinksVertex(vertex.get());
}

// The second walk of b against a would give the same chains again: copies of the cyan
// chains in the owner's line colour, linking b's own vertex objects and new objects
// for the crossing points.
void AppendChainCopies(const Polygon_2D& chains, const Polygon_2D& b, Polygon_2D& owner)
{
    for (const auto& chain : chains.m_children) {
        std::unique_ptr<Polygon_2D> copy = MakeChain(owner.m_lineColor);
        copy->m_vertices.reserve(chain->m_vertices.size());
        for (const VertexPtr& vertex : chain->m_vertices)
            copy->m_vertices.push_back(LinkedBy(b, vertex) ? vertex : MakeVertex(*vertex));
        owner.m_children.push_back(std::move(copy));
    }
}

// The first joined piece becomes the result's own ring. The walks' chains hold the ring
// invariants, and the join and the bridges append only vertices apart from the piece's,
// so the ring moves over whole.
void AdoptFirstPiece(Polygon_2D& result)
{
    if (!result.m_vertices.empty() || result.m_children.empty())
        return;
    std::unique_ptr<Polygon_2D> first = std::move(result.m_children.front());
    result.m_children.erase(result.m_children.begin());
    result.m_vertices = std::move(first->m_vertices);
    first->Clear();
}

}  // namespace

void RemoveCollinearVertices(Polygon_2D& p) { UnlinkMiddleVertices(p.m_vertices, LiesOnLine); }

std::shared_ptr<Polygon_2D> ClipPolygons(Polygon_2D& a, Polygon_2D& b)
{
    RemoveCollinearVertices(a);
    RemoveCollinearVertices(b);
    RemoveRedundantVertices(a);
    RemoveRedundantVertices(b);

    auto result = std::make_shared<Polygon_2D>();
    result->m_lineColor = COLOR_MAGENTA;
    g_sceneList.push_back(result);
    CollectInsideChains(a, b, *result, SharedStretches::Keep);

    auto magenta = std::make_shared<Polygon_2D>();
    // The walks' chains hold the ring invariants: no vertex needs the position check.
    magenta->CopyFrom(result.get(), Polygon_2D::RingCheck::Skip);
    magenta->m_fillStyle = FILL_OUTLINE_ONLY;
    magenta->m_lineColor = COLOR_MAGENTA;
    g_sceneList.push_back(magenta);
    g_vecTurnPoint = g_vecDriftMagenta;
    magenta->m_velocity = g_vecTurnPoint / DRIFT_STEPS;
    g_pDriftMagenta = magenta.get();

    // The chains are made in the default line colour and recoloured afterwards.
    auto cyan = std::make_shared<Polygon_2D>();
    CollectInsideChains(b, a, *cyan, SharedStretches::Skip);
    cyan->SetLineColorAll(COLOR_CYAN);
    cyan->m_fillStyle = FILL_OUTLINE_ONLY;
    g_sceneList.push_back(cyan);
    cyan->m_velocity = g_vecDriftCyan / DRIFT_STEPS;
    g_pDriftCyan = cyan.get();

    // b's stretches inside a once more, now as part of the result, after a's.
    AppendChainCopies(*cyan, b, *result);
    DroppedPoints dropped;
    JoinChains(*result, &dropped);
    BridgeOpenPieces(*result, a, b, *magenta, *cyan);
    DropDegeneratePieces(*result, dropped);
    AdoptFirstPiece(*result);
    MoveStrayPointsOntoResult(*magenta, dropped, *result);
    MoveStrayPointsOntoResult(*cyan, dropped, *result);
    return result;
}

}  // namespace clipora
