/*
 * Judges the clip held in a scene in two stages that share one list of result rings. The two
 * inputs are baked into view coordinates and intersected by the reference, and the rings are
 * judged against that answer. Only a result that passes has its outlines measured, magenta first
 * and cyan only if magenta has no stray vertex.
 */
#include "scene_verdict.h"

#include "reference/reference_clippers.h"
#include "ring_measures.h"
#include "scene/bake_transform.h"

namespace clipora::clip_check {

namespace {

// The scene polygon's ring in view coordinates, as Start Clipping hands it over.
Ring Baked(const Polygon_2D& polygon)
{
    // BakeTransform works on the polygon it is given, so it gets a copy and the scene's own input
    // stays unbaked.
    Polygon_2D copy;
    copy.CopyFrom(&polygon);
    BakeTransform(copy, Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
    return reference::RingOf(copy);
}

std::vector<Ring> PiecesOf(const Polygon_2D& result)
{
    std::vector<Ring> pieces;
    // A result may hold its rings only in its children; its own ring is then left out rather than
    // added as an empty piece.
    if (!result.m_vertices.empty())
        pieces.push_back(reference::RingOf(result));
    for (const auto& child : result.m_children)
        pieces.push_back(reference::RingOf(*child));
    return pieces;
}

double DistanceToPieces(const Vector_2D& p, const std::vector<Ring>& pieces)
{
    // With no pieces this start value survives, so any outline vertex beside an empty result
    // counts as stray.
    double nearest = 1e300;
    for (const Ring& ring : pieces)
        nearest = std::min(nearest, DistanceToRing(p, ring));
    return nearest;
}

// The first vertex of the outline's chains farther than the tolerance from the
// result's boundary, described; empty when there is none.
std::string StrayOutlineVertex(const Polygon_2D& outline, const std::vector<Ring>& pieces, const char* which)
{
    for (const auto& chain : outline.m_children)
        for (const VertexPtr& v : chain->m_vertices) {
            const double distance = DistanceToPieces(*v, pieces);
            // A vertex exactly at the tolerance is already stray.
            if (!(distance < TOLERANCE_2D)) {
                return Format("%s vertex (%.17g, %.17g) is %.3g off the result", which, v->m_x, v->m_y,
                              distance);
            }
        }
    return {};
}

}  // namespace

Verdict JudgeClippedScene(const Scene& scene)
{
    if (!scene.outcome)
        return {Category::InvalidRing, "Start Clipping left no clip in the scene"};
    const ClipOutcome& clip = *scene.outcome;
    const ReferenceIntersection reference = IntersectExactly(Baked(scene.Input(0)), Baked(scene.Input(1)),
                                                             ExactReference::Boost, reference::CLIPPER_SCALE);
    const std::vector<Ring> pieces = PiecesOf(*clip.result);
    Verdict verdict = JudgePieces(pieces, reference);
    if (IsFailure(verdict.category))
        return verdict;
    std::string stray = StrayOutlineVertex(*clip.magenta, pieces, "magenta");
    if (stray.empty())
        stray = StrayOutlineVertex(*clip.cyan, pieces, "cyan");
    if (!stray.empty()) {
        verdict.category = Category::OutlineOff;
        verdict.detail = stray;
    }
    return verdict;
}

RingPair ClippedSceneRings(const Scene& scene) { return {Baked(scene.Input(0)), Baked(scene.Input(1))}; }

}  // namespace clipora::clip_check
