#include "control/clip_polygons.h"
#include "control/operation_run.h"

#include <functional>
#include <span>
#include <utility>

#include "clipping/clean_ring.h"
#include "clipping/clip_core.h"
#include "clipping/overlay.h"
#include "geometry/draw_codes.h"

namespace clipora {

namespace {

// The drifting pieces cover their whole way out in this many steps.
constexpr double DRIFT_STEPS = 30.0;
constexpr short PIECE_LINE_WIDTH = 3;
constexpr short CHAIN_LINE_WIDTH = 3;

Ring PointsOf(const VertexRing& ring)
{
    Ring points;
    points.reserve(ring.size());
    for (const VertexPtr& vertex : ring)
        points.push_back(*vertex);
    return points;
}

// The vertex objects a clip's points link: the inputs' own where a point stands at one
// of their vertices (a's first, when asked for), else a new object.
class VertexObjects {
public:
    VertexObjects(const VertexRing* a, const VertexRing* b) : m_a(a), m_b(b) {}

    VertexPtr At(const Vector_2D& point, const PointSource& source) const
    {
        if (m_a != nullptr && source.vertexA >= 0)
            return (*m_a)[static_cast<std::size_t>(source.vertexA)];
        if (m_b != nullptr && source.vertexB >= 0)
            return (*m_b)[static_cast<std::size_t>(source.vertexB)];
        return MakeVertex(point);
    }

private:
    const VertexRing* m_a;
    const VertexRing* m_b;
};

void Link(std::span<const Vector_2D> points, std::span<const PointSource> sources,
          const VertexObjects& objects, VertexRing& ring)
{
    ring.reserve(points.size() + 1);
    for (std::size_t k = 0; k < points.size(); ++k)
        ring.push_back(objects.At(points[k], sources[k]));
}

// An empty open polyline in the given colour, as the drifting outlines draw a chain.
std::unique_ptr<Polygon_2D> MakeChain(COLORREF lineColor)
{
    auto chain = std::make_unique<Polygon_2D>();
    chain->m_lineWidth = CHAIN_LINE_WIDTH;
    chain->m_fillStyle = FILL_OUTLINE_ONLY;
    chain->m_lineColor = lineColor;
    return chain;
}

// Open polylines in the given colour, one for each chain. A chain that is a whole ring
// (n points made of n stretches) has its first point repeated at its end, so that the
// outline drawn as an open polyline has every side.
void AddChains(const Walk& walk, COLORREF color, const VertexObjects& objects, Polygon_2D& owner)
{
    std::vector<std::size_t> stretchCounts(walk.ChainCount(), 0);
    for (const WalkStretch& stretch : walk.stretches) {
        if (stretch.chain >= 0)
            ++stretchCounts[static_cast<std::size_t>(stretch.chain)];
    }
    for (std::size_t k = 0; k < walk.ChainCount(); ++k) {
        std::unique_ptr<Polygon_2D> polyline = MakeChain(color);
        const std::span<const Vector_2D> points = walk.Chain(k);
        const std::span<const PointSource> sources = walk.ChainSources(k);
        Link(points, sources, objects, polyline->m_vertices);
        if (!points.empty() && stretchCounts[k] == points.size())
            polyline->m_vertices.push_back(objects.At(points.front(), sources.front()));
        owner.m_children.push_back(std::move(polyline));
    }
}

std::unique_ptr<Polygon_2D> MakePiece(COLORREF lineColor)
{
    auto piece = std::make_unique<Polygon_2D>();
    piece->m_lineColor = lineColor;
    piece->m_lineWidth = PIECE_LINE_WIDTH;
    piece->m_fillStyle = FILL_SOLID;
    piece->m_fillColor = COLOR_YELLOW;
    return piece;
}

// The first piece is the result's own ring; the others are its children, filled yellow.
void AddPieces(const std::vector<Piece>& pieces, const VertexObjects& objects, Polygon_2D& result)
{
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k == 0) {
            Link(pieces[k].ring, pieces[k].sources, objects, result.m_vertices);
            continue;
        }
        std::unique_ptr<Polygon_2D> piece = MakePiece(result.m_lineColor);
        Link(pieces[k].ring, pieces[k].sources, objects, piece->m_vertices);
        result.m_children.push_back(std::move(piece));
    }
}

VertexRing NewVertices(const Ring& points)
{
    VertexRing ring;
    ring.reserve(points.size());
    for (const Vector_2D& point : points)
        ring.push_back(MakeVertex(point));
    return ring;
}

// The polygon's outer ring into `into`, its holes as children tagged HOLE_TAG, so that
// the drawing leaves them open.
void SetPolygon(const Polygon& polygon, Polygon_2D& into)
{
    into.m_vertices = NewVertices(polygon.outer);
    for (const Ring& hole : polygon.holes) {
        std::unique_ptr<Polygon_2D> child = MakePiece(into.m_lineColor);
        child->m_tags.emplace_back(HOLE_TAG);
        child->m_vertices = NewVertices(hole);
        into.m_children.push_back(std::move(child));
    }
}

// The parts of a polygon set, as AddPieces lays out the pieces of a clip.
void AddPolygons(const PolygonSet& polygons, Polygon_2D& result)
{
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        if (k == 0) {
            SetPolygon(polygons[k], result);
            continue;
        }
        std::unique_ptr<Polygon_2D> part = MakePiece(result.m_lineColor);
        SetPolygon(polygons[k], *part);
        result.m_children.push_back(std::move(part));
    }
}

// The result polygon, outlined magenta, and both drifting outlines, set off. A boundary
// kept whole drifts as a closed ring, not as a chain missing its last side.
ClippedPolygons MakeClipped(const std::function<void(Polygon_2D&)>& addResult, const Walk& walkOfA,
                            const VertexObjects& objectsA, const Walk& walkOfB, const VertexObjects& objectsB)
{
    auto result = std::make_shared<Polygon_2D>();
    result->m_lineColor = COLOR_MAGENTA;
    addResult(*result);

    auto magenta = std::make_shared<Polygon_2D>();
    magenta->m_fillStyle = FILL_OUTLINE_ONLY;
    magenta->m_lineColor = COLOR_MAGENTA;
    AddChains(walkOfA, COLOR_MAGENTA, objectsA, *magenta);
    magenta->m_velocity = DRIFT_MAGENTA / DRIFT_STEPS;

    auto cyan = std::make_shared<Polygon_2D>();
    cyan->m_fillStyle = FILL_OUTLINE_ONLY;
    cyan->m_lineColor = COLOR_CYAN;
    AddChains(walkOfB, COLOR_CYAN, objectsB, *cyan);
    cyan->m_velocity = DRIFT_CYAN / DRIFT_STEPS;
    return {result, magenta, cyan};
}

// RemoveCollinearVertices, returning the positions of the ring as left.
Ring CleanInPlace(Polygon_2D& p)
{
    // The clip's own cleaning, so that it finds nothing more to take out of the ring.
    Ring points = PointsOf(p.m_vertices);
    const std::vector<std::size_t> kept = KeptPoints(points);
    if (kept.size() == p.m_vertices.size())
        return points;
    VertexRing ring;
    Ring keptPoints;
    ring.reserve(kept.size());
    keptPoints.reserve(kept.size());
    for (const std::size_t k : kept) {
        ring.push_back(p.m_vertices[k]);
        keptPoints.push_back(points[k]);
    }
    p.m_vertices = std::move(ring);
    return keptPoints;
}

}  // namespace

void RemoveCollinearVertices(Polygon_2D& p) { CleanInPlace(p); }

ClipResult CleanAndClip(Polygon_2D& a, Polygon_2D& b, RingClip clip)
{
    Ring pointsA = CleanInPlace(a);
    Ring pointsB = CleanInPlace(b);
    if (pointsA.size() >= 3 && pointsB.size() >= 3)
        return clip(std::move(pointsA), std::move(pointsB));
    ClipResult nothing;
    nothing.ringA = std::move(pointsA);
    nothing.ringB = std::move(pointsB);
    return nothing;
}

ClippedRings ClipPolygons(Polygon_2D& a, Polygon_2D& b, RingClip clip)
{
    ClipResult made = CleanAndClip(a, b, clip);

    // The rings were cleaned above, so the clip's vertex indices are the rings' own. The result and b's
    // chains link the inputs' own vertex objects; the magenta outline is a copy, with objects of its own.
    const VertexRing* aVertices = made.ringA.size() == a.m_vertices.size() ? &a.m_vertices : nullptr;
    const VertexRing* bVertices = made.ringB.size() == b.m_vertices.size() ? &b.m_vertices : nullptr;
    const VertexObjects ofBoth(aVertices, bVertices);
    const VertexObjects ofB(nullptr, bVertices);
    const VertexObjects none(nullptr, nullptr);

    ClippedPolygons polygons =
        MakeClipped([&](Polygon_2D& result) { AddPieces(made.pieces, ofBoth, result); }, made.walkOfA, none,
                    made.walkOfB, ofB);
    return {std::move(polygons), std::move(made)};
}

OverlaidPolygons OverlayPolygons(const Ring& red, const Ring& blue, SceneOperation operation)
{
    return OverlayPolygons(PolygonSet{Polygon{red, {}}}, PolygonSet{Polygon{blue, {}}}, operation);
}

OverlaidPolygons OverlayPolygons(const PolygonSet& redSet, const PolygonSet& blueSet,
                                 SceneOperation operation)
{
    const bool swapped = SwapsInputs(operation);
    OverlayResult overlay = RunOperation(redSet, blueSet, operation);
    const Walk& redWalk = swapped ? overlay.walkOfB : overlay.walkOfA;
    const Walk& blueWalk = swapped ? overlay.walkOfA : overlay.walkOfB;
    const VertexObjects none(nullptr, nullptr);
    ClippedPolygons polygons = MakeClipped([&](Polygon_2D& result) { AddPolygons(overlay.polygons, result); },
                                           redWalk, none, blueWalk, none);
    return {std::move(polygons), std::move(overlay)};
}

}  // namespace clipora
