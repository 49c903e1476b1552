#include "peer_verdict.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "clipping/overlay_clean.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_measures.h"
#include "geometry/tolerance_frame.h"
#include "reference/reference_clippers.h"
#include "set_reference.h"
#include "verdict.h"

namespace clipora::clip_check {

namespace {

// How far a result's boundary may lie from the exact one, relative to the inputs' extent,
// wherever the tolerance is finer than that: a double's rounding over a long run of
// computed crossings.
constexpr double RELATIVE_POSITION = 1e-9;

// Calls visit(ring) for every ring of the set.
template <typename Visit>
void ForEachRing(const PolygonSet& set, Visit visit)
{
    for (const Polygon& polygon : set) {
        visit(polygon.outer);
        for (const Ring& hole : polygon.holes)
            visit(hole);
    }
}

struct Counts {
    int polygons = 0;
    int holes = 0;
};

// Polygons and holes whose area over perimeter reaches the threshold.
Counts CountParts(const PolygonSet& set, double threshold)
{
    Counts counts;
    for (const Polygon& polygon : set) {
        if (PolygonArea(polygon) < threshold * RingPerimeter(polygon.outer))
            continue;
        ++counts.polygons;
        for (const Ring& hole : polygon.holes)
            counts.holes += RingArea(hole) >= threshold * RingPerimeter(hole) ? 1 : 0;
    }
    return counts;
}

// The set grown by `distance`, shrunk where it is negative, on Clipper's grid of 1 / scale.
PolygonSet OffsetSet(const PolygonSet& set, double distance, double scale)
{
    PolygonSet oriented;
    for (const Polygon& polygon : set)
        oriented.push_back(Oriented(polygon));
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(reference::ToClipper(oriented, scale), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::PolyTree tree;
    offset.Execute(tree, distance * scale);
    PolygonSet out;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole())
            continue;
        Polygon& polygon = out.emplace_back();
        polygon.outer = reference::FromClipper(node->Contour, scale);
        for (const ClipperLib::PolyNode* hole : node->Childs)
            polygon.holes.push_back(reference::FromClipper(hole->Contour, scale));
    }
    return out;
}

// The set drawn as the overlay draws its inputs at the tolerance of the frame of exponent
// k: places within the tolerance of one another made one point, so that parts along each
// other within it are one and a ring that comes back within it of itself is cut there.
// Nothing where the drawing refuses the set.
std::optional<PolygonSet> DrawnAtTolerance(const PolygonSet& set, int frameExponent)
{
    CleanInput drawn;
    try {
        drawn = CleanPolygonSet(ScaledPolygonSet(set, frameExponent), "reference", Input::A);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    PolygonSet out;
    for (std::size_t r = 0; r < drawn.rings.size(); ++r) {
        Ring ring = ScaledRing(std::move(drawn.rings[r]), -frameExponent);
        if (drawn.origins[r].hole < 0)
            out.push_back({std::move(ring), {}});
        else
            out.back().holes.push_back(std::move(ring));
    }
    return out;
}

// The reference's counts as the positional tolerance d may draw them: as they are, drawn
// as the overlay draws at the tolerance, with gaps narrower than d closed (grown by half
// of it), and with walls and necks that thin cut (shrunk by a quarter and by three
// quarters of it), the distances at which the wide run tells settled counts from those
// the tolerance decides. A result whose parts or holes within d of one another are one, or
// cut where they hang by less, has one of them.
std::vector<Counts> ReferenceCounts(const PolygonSet& reference, double d, double threshold, double scale,
                                    int frameExponent)
{
    std::vector<Counts> counts = {CountParts(reference, threshold)};
    if (const std::optional<PolygonSet> drawn = DrawnAtTolerance(reference, frameExponent))
        counts.push_back(CountParts(*drawn, threshold));
    for (const double distance : {0.5, -0.25, -0.75})
        counts.push_back(CountParts(OffsetSet(reference, distance * d, scale), threshold));
    return counts;
}

}  // namespace

double PeerExtent(const PeerCase& peerCase)
{
    double low[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    double high[2] = {-low[0], -low[1]};
    const auto extend = [&](const Ring& ring) {
        for (const Vector_2D& p : ring) {
            low[0] = std::min(low[0], p.m_x);
            low[1] = std::min(low[1], p.m_y);
            high[0] = std::max(high[0], p.m_x);
            high[1] = std::max(high[1], p.m_y);
        }
    };
    ForEachRing(peerCase.a, extend);
    ForEachRing(peerCase.b, extend);
    return std::max({high[0] - low[0], high[1] - low[1], 0.0});
}

double ShortestEdge(const PeerCase& peerCase)
{
    double shortest = std::numeric_limits<double>::infinity();
    const auto visit = [&shortest](const Ring& ring) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vector_2D& p = ring[i];
            const Vector_2D& q = ring[(i + 1) % ring.size()];
            shortest = std::min(shortest, std::hypot(q.m_x - p.m_x, q.m_y - p.m_y));
        }
    };
    ForEachRing(peerCase.a, visit);
    ForEachRing(peerCase.b, visit);
    return shortest;
}

std::optional<std::string> PeerMismatch(const PeerCase& peerCase, const PeerReference& reference,
                                        const PolygonSet& result, int frameExponent)
{
    if (const auto problem = PolygonSetProblem(ScaledPolygonSet(result, frameExponent)))
        return "the result is not valid: " + *problem;
    const double d = std::max(RELATIVE_POSITION * PeerExtent(peerCase), ToleranceInFrame(frameExponent));
    const double allowed = d * (PolygonSetPerimeter(peerCase.a) + PolygonSetPerimeter(peerCase.b));
    const double area = PolygonSetArea(result);
    if (!(std::fabs(area - reference.area) <= allowed))
        return Format("area %.17g, reference %.17g, allowed difference %.3g, off by %.2g of it", area,
                      reference.area, allowed,
                      std::fabs(area - reference.area) / std::max(std::fabs(reference.area), 1e-300));
    // Parts thinner than the screen's tolerance are not counted at any scale.
    const double threshold = std::max(TOLERANCE_2D, d);
    const Counts counts = CountParts(result, threshold);
    const std::vector<Counts> expected = ReferenceCounts(
        reference.result, d, threshold, ClipperScaleFor(peerCase.a, peerCase.b), frameExponent);
    for (const Counts& allowed : expected)
        if (counts.polygons == allowed.polygons && counts.holes == allowed.holes)
            return std::nullopt;
    std::string drawn;
    for (std::size_t k = 1; k < expected.size(); ++k)
        drawn += Format("%s%d and %d", k > 1 ? ", " : "", expected[k].polygons, expected[k].holes);
    return Format("%d polygons and %d holes, reference %d and %d (as the tolerance may draw it: %s)",
                  counts.polygons, counts.holes, expected.front().polygons, expected.front().holes,
                  drawn.c_str());
}

}  // namespace clipora::clip_check
