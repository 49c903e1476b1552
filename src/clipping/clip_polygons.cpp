#include "clipping/clip_polygons.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

#include "clipping/clip_core.h"
#include "clipping/inside_chains.h"
#include "geometry/segment_distance.h"
#include "scene/remove_redundant_vertices.h"
#include "scene/scene_state.h"

namespace clipora {

namespace {

// The drifting pieces cover their whole way out in this many steps.
constexpr double DRIFT_STEPS = 30.0;
constexpr short PIECE_LINE_WIDTH = 3;

// A vertex within the tolerance of the line through its neighbours changes the ring by
// less than the tolerance: a distance, so it holds at any scale.
bool IsNearTheLine(const Vector_2D& v, const Vector_2D& w, const Vector_2D& z) { return NearLine(w, v, z); }

Ring PointsOf(const VertexRing& ring)
{
    Ring points;
    points.reserve(ring.size());
    for (const VertexPtr& vertex : ring)
        points.push_back(*vertex);
    return points;
}

// The input vertex objects by their exact position: the clip's points are copies of
// them where the output runs along an input's vertex.
class VertexObjects {
public:
    void Add(const VertexRing& ring)
    {
        for (const VertexPtr& vertex : ring)
            m_byPosition.emplace(Key(*vertex), vertex);
    }
    // The input's object at that position, or a new one.
    VertexPtr At(const Vector_2D& point) const
    {
        const auto found = m_byPosition.find(Key(point));
        return found != m_byPosition.end() ? found->second : MakeVertex(point);
    }

private:
    struct KeyHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& key) const
        {
            return std::hash<std::uint64_t>()(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
        }
    };
    static std::pair<std::uint64_t, std::uint64_t> Key(const Vector_2D& p)
    {
        // +0.0 for -0.0, so that equal positions are one key.
        return {std::bit_cast<std::uint64_t>(p.m_x + 0.0), std::bit_cast<std::uint64_t>(p.m_y + 0.0)};
    }
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, VertexPtr, KeyHash> m_byPosition;
};

void Link(const Ring& points, const VertexObjects& objects, VertexRing& ring)
{
    ring.reserve(points.size());
    for (const Vector_2D& p : points)
        ring.push_back(objects.At(p));
}

// Open polylines in the given colour, one for each chain.
void AddChains(const std::vector<Ring>& chains, COLORREF color, const VertexObjects& objects,
               Polygon_2D& owner)
{
    for (const Ring& chain : chains) {
        std::unique_ptr<Polygon_2D> polyline = MakeChain(color);
        Link(chain, objects, polyline->m_vertices);
        owner.m_children.push_back(std::move(polyline));
    }
}

// The first piece is the result's own ring; the others are its children, filled yellow.
void AddPieces(const std::vector<Piece>& pieces, const VertexObjects& objects, Polygon_2D& result)
{
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k == 0) {
            Link(pieces[k].ring, objects, result.m_vertices);
            continue;
        }
        auto piece = std::make_unique<Polygon_2D>();
        piece->m_lineColor = result.m_lineColor;
        piece->m_lineWidth = PIECE_LINE_WIDTH;
        piece->m_fillStyle = FILL_SOLID;
        piece->m_fillColor = COLOR_YELLOW;
        Link(pieces[k].ring, objects, piece->m_vertices);
        result.m_children.push_back(std::move(piece));
    }
}

}  // namespace

void RemoveCollinearVertices(Polygon_2D& p) { UnlinkMiddleVertices(p.m_vertices, IsNearTheLine); }

std::shared_ptr<Polygon_2D> ClipPolygons(Polygon_2D& a, Polygon_2D& b)
{
    RemoveCollinearVertices(a);
    RemoveCollinearVertices(b);
    // A ring cleaned down to a segment encloses nothing: no pieces and no chains.
    ClipResult clip;
    if (a.m_vertices.size() >= 3 && b.m_vertices.size() >= 3)
        clip = ClipRings(PointsOf(a.m_vertices), PointsOf(b.m_vertices));

    // The result and b's chains link the inputs' own vertex objects; the magenta outline
    // is a copy, with objects of its own.
    VertexObjects ofA;
    ofA.Add(a.m_vertices);
    VertexObjects ofB;
    ofB.Add(b.m_vertices);
    VertexObjects ofBoth;
    ofBoth.Add(a.m_vertices);
    ofBoth.Add(b.m_vertices);
    const VertexObjects none;

    auto result = std::make_shared<Polygon_2D>();
    result->m_lineColor = COLOR_MAGENTA;
    AddPieces(clip.pieces, ofBoth, *result);
    g_sceneList.push_back(result);

    auto magenta = std::make_shared<Polygon_2D>();
    magenta->m_fillStyle = FILL_OUTLINE_ONLY;
    magenta->m_lineColor = COLOR_MAGENTA;
    AddChains(clip.walkOfA.chains, COLOR_MAGENTA, none, *magenta);
    g_sceneList.push_back(magenta);
    g_vecTurnPoint = g_vecDriftMagenta;
    magenta->m_velocity = g_vecTurnPoint / DRIFT_STEPS;
    g_pDriftMagenta = magenta.get();

    auto cyan = std::make_shared<Polygon_2D>();
    cyan->m_fillStyle = FILL_OUTLINE_ONLY;
    cyan->m_lineColor = COLOR_CYAN;
    AddChains(clip.walkOfB.chains, COLOR_CYAN, ofB, *cyan);
    g_sceneList.push_back(cyan);
    cyan->m_velocity = g_vecDriftCyan / DRIFT_STEPS;
    g_pDriftCyan = cyan.get();
    return result;
}

}  // namespace clipora
