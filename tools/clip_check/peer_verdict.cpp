#include "peer_verdict.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/polygon_set_problem.h"
#include "geometry/ring_measures.h"
#include "geometry/tolerance_frame.h"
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
    const Counts expected = CountParts(reference.result, threshold);
    if (counts.polygons != expected.polygons || counts.holes != expected.holes)
        return Format("%d polygons and %d holes, reference %d and %d", counts.polygons, counts.holes,
                      expected.polygons, expected.holes);
    return std::nullopt;
}

}  // namespace clipora::clip_check
