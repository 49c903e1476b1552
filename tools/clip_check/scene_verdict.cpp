#include "scene_verdict.h"

#include <cmath>
#include <cstdio>

#include "boost_reference.h"
#include "clipper_reference.h"
#include "ring_measures.h"
#include "scene/bake_transform.h"
#include "scene/scene_state.h"

namespace clipora::clip_check {

namespace {

constexpr std::size_t CLIPPED_SCENE_SIZE = 6;

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// The scene polygon in view coordinates, as Start Clipping hands it over.
std::unique_ptr<Polygon_2D> Baked(const Polygon_2D& polygon)
{
    auto copy = std::make_unique<Polygon_2D>();
    copy->CopyFrom(&polygon);
    BakeTransform(*copy, Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
    return copy;
}

std::vector<const VertexRing*> PiecesOf(const Polygon_2D& result)
{
    std::vector<const VertexRing*> pieces;
    if (!result.m_vertices.empty())
        pieces.push_back(&result.m_vertices);
    for (const auto& child : result.m_children)
        pieces.push_back(&child->m_vertices);
    return pieces;
}

double DistanceToPieces(const Vector_2D& p, const std::vector<const VertexRing*>& pieces)
{
    double nearest = 1e300;
    for (const VertexRing* ring : pieces)
        nearest = std::min(nearest, DistanceToRing(p, *ring));
    return nearest;
}

// The first vertex of the outline's chains farther than the tolerance from the
// result's boundary, described; empty when there is none.
std::string StrayOutlineVertex(const Polygon_2D& outline, const std::vector<const VertexRing*>& pieces,
                               const char* which)
{
    for (const auto& chain : outline.m_children)
        for (const VertexPtr& v : chain->m_vertices) {
            const double distance = DistanceToPieces(*v, pieces);
            if (!(distance < TOLERANCE_2D)) {
                return Format("%s vertex (%.17g, %.17g) is %.3g off the result", which, v->m_x, v->m_y,
                              distance);
            }
        }
    return {};
}

Verdict Judge(const Polygon_2D& result, double referenceArea, const GridIntersection& reference,
              double allowed, const Polygon_2D& magenta, const Polygon_2D& cyan)
{
    const std::vector<const VertexRing*> pieces = PiecesOf(result);

    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!IsSimpleRing(*pieces[i]))
            return {Category::InvalidRing, Format("piece %zu of %zu (%zu vertices) is not a simple ring", i,
                                                  pieces.size(), pieces[i]->size())};

    double area = 0.0;
    for (const VertexRing* ring : pieces)
        area += RingArea(*ring);
    if (!(std::fabs(area - referenceArea) <= allowed))
        return {Category::WrongArea,
                Format("area %.17g, reference %.17g, allowed difference %.3g", area, referenceArea, allowed)};

    // Pieces within the tolerance of each other may be one piece, each group as a whole.
    const int count = static_cast<int>(pieces.size());
    const bool touching =
        count != reference.pieces && count >= reference.piecesApartByTolerance && count < reference.pieces;
    if (count != reference.pieces && !touching)
        return {Category::WrongPieceCount, Format("%d pieces, reference %d", count, reference.pieces)};

    std::string stray = StrayOutlineVertex(magenta, pieces, "magenta");
    if (stray.empty())
        stray = StrayOutlineVertex(cyan, pieces, "cyan");
    if (!stray.empty())
        return {Category::OutlineOff, stray};

    if (touching)
        return {Category::TouchingPieces,
                Format("%d pieces, exact %d that touch within the tolerance", count, reference.pieces)};
    return {};
}

}  // namespace

std::string_view CategoryName(Category category)
{
    switch (category) {
    case Category::InvalidRing:
        return "invalid-ring";
    case Category::WrongArea:
        return "wrong-area";
    case Category::WrongPieceCount:
        return "wrong-pieces";
    case Category::OutlineOff:
        return "outline-off";
    case Category::TouchingPieces:
        return "touching";
    case Category::Match:
        return "match";
    }
    return "?";
}

Verdict JudgeClippedScene()
{
    if (g_sceneList.size() != CLIPPED_SCENE_SIZE)
        return {Category::InvalidRing,
                "Start Clipping left " + std::to_string(g_sceneList.size()) + " entries"};
    const auto a = Baked(*g_sceneList[0]);
    const auto b = Baked(*g_sceneList[1]);
    const Polygon_2D& result = *g_sceneList[2];
    // The area that boundaries within the tolerance of the exact ones can move.
    const double allowed = TOLERANCE_2D * (RingPerimeter(a->m_vertices) + RingPerimeter(b->m_vertices));
    int boostPieces = 0;
    const double exactArea = IntersectionAreaInDoubles(*a, *b, boostPieces);
    const GridIntersection grid = IntersectOnIntegerGrid(*a, *b);
    const bool split = !(std::fabs(exactArea - grid.area) <= allowed);
    Verdict verdict =
        Judge(result, split ? grid.area : exactArea, grid, allowed, *g_sceneList[3], *g_sceneList[4]);
    verdict.referencesSplit = split;
    if (split)
        verdict.detail += Format(" [Boost in doubles: area %.17g in %d polygons]", exactArea, boostPieces);
    return verdict;
}

}  // namespace clipora::clip_check
