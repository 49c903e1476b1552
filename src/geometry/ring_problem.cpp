#include "geometry/ring_problem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry/coordinate_problem.h"
#include "geometry/edge_pairs.h"
#include "geometry/ring_measures.h"
#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Whether the closed segments p-q and r-s cross, or come within TOLERANCE_2D of each
// other (then an end of one does of the other).
bool SegmentsMeet(const Vector_2D& p, const Vector_2D& q, const Vector_2D& r, const Vector_2D& s)
{
    return SegmentsStraddle(p, q, r, s) || NearSegment(p, r, s) || NearSegment(q, r, s) ||
           NearSegment(r, p, q) || NearSegment(s, p, q);
}

std::string Numbered(const char* what, std::size_t index) { return what + std::to_string(index + 1); }

}  // namespace

bool FoldsBack(const Vector_2D& p, const Vector_2D& q, const Vector_2D& s)
{
    // Where the edges open at least a right angle, the point of either nearest the far
    // end of the other is q itself: edges both longer than twice the tolerance, beyond
    // any rounding of the distances, then cannot fold, as at nearly every corner of a
    // smooth ring or a staircase.
    const Vector_2D toP = p - q;
    const Vector_2D toS = s - q;
    const double reach2 = 4.0 * TOLERANCE_2D * TOLERANCE_2D;
    if (Dot(toP, toS) <= 0.0 && Dot(toP, toP) > reach2 && Dot(toS, toS) > reach2)
        return false;
    return NearSegment(p, q, s) || NearSegment(s, p, q);
}

std::optional<std::string> RingProblem(const std::vector<Vector_2D>& ring)
{
    std::optional<RingFault> fault = RingFaultOf(ring);
    if (!fault)
        return std::nullopt;
    return std::move(fault->text);
}

std::optional<RingFault> RingFaultOf(const std::vector<Vector_2D>& ring)
{
    // Every later test measures against TOLERANCE_2D, which only coordinates within
    // the limit resolve.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (IsCoordinate(ring[i]))
            continue;
        if (auto problem = PointProblem(ring[i]))
            return RingFault{Numbered("vertex ", i) + ": " + *problem,
                             {(i + ring.size() - 1) % ring.size(), i}};
    }

    // The distinct vertices, with their numbers in the ring as given; the ring itself
    // when no neighbours coincide, as in nearly every ring.
    const auto coincidesWithNext = [&ring](std::size_t i) {
        return Coincide(ring[i], ring[i + 1 < ring.size() ? i + 1 : 0]);
    };
    bool distinct = ring.size() >= 3;
    for (std::size_t i = 0; distinct && i < ring.size(); ++i)
        distinct = !coincidesWithNext(i);
    std::vector<Vector_2D> kept;
    std::vector<std::size_t> numbers;
    if (!distinct) {
        kept.reserve(ring.size());
        numbers.reserve(ring.size());
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (!kept.empty() && Coincide(kept.back(), ring[i]))
                continue;
            kept.push_back(ring[i]);
            numbers.push_back(i);
        }
        while (kept.size() > 1 && Coincide(kept.back(), kept.front())) {
            kept.pop_back();
            numbers.pop_back();
        }
        if (kept.size() < 3)
            return RingFault{"fewer than three distinct vertices", {}};
    }
    const std::vector<Vector_2D>& points = distinct ? ring : kept;
    const auto numberOf = [&](std::size_t i) { return distinct ? i : numbers[i]; };

    // The first pair in the order (i, j) that a scan of every pair would meet: edges
    // farther apart than their boxes show cannot cross or touch.
    const std::size_t n = points.size();
    std::optional<EdgePair> first;
    std::string problem;
    const auto found = [&](std::size_t i, std::size_t j, const char* what) {
        first = EdgePair(i, j);
        problem =
            "edges " + std::to_string(numberOf(i) + 1) + " and " + std::to_string(numberOf(j) + 1) + what;
    };
    // Neighbours share a vertex, and their boxes always meet: each pair is tested in turn,
    // in the scan's order, where (0, n - 1) comes after (0, 1). They fold onto each other
    // when the far end of one lies on the other.
    const char* const folds = " fold back onto each other";
    if (FoldsBack(points[0], points[1], points[2]))
        found(0, 1, folds);
    else if (FoldsBack(points[n - 1], points[0], points[1]))
        found(0, n - 1, folds);
    for (std::size_t i = 1; !first && i + 1 < n; ++i)
        if (FoldsBack(points[i], points[i + 1], points[i + 2 < n ? i + 2 : 0]))
            found(i, i + 1, folds);
    // Visited as the sweep finds them: a spiky ring's boxes meet by the square of its size.
    VisitNearEdgePairsApart(points, 2.0 * TOLERANCE_2D, [&](std::span<const EdgePair> pairs) {
        for (const auto& [i, j] : pairs) {
            if (first && *first < EdgePair(i, j))
                continue;
            if (SegmentsMeet(points[i], points[i + 1], points[j], points[j + 1 < n ? j + 1 : 0]))
                found(i, j, " cross or touch");
        }
    });
    if (first)
        return RingFault{problem, {numberOf(first->first), numberOf(first->second)}};
    if (std::fabs(TwiceSignedArea(points)) * 0.5 <= TOLERANCE_2D * TOLERANCE_2D)
        return RingFault{"zero area", {}};
    return std::nullopt;
}

}  // namespace clipora
