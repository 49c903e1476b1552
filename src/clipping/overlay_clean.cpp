#include "clipping/overlay_clean.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "clipping/clean_ring.h"
#include "clipping/overlay_assemble.h"
#include "geometry/coordinate_problem.h"
#include "geometry/edge_pairs.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_measures.h"
#include "geometry/ring_problem.h"
#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// A ring as the overlay reads it, with the index in the given ring of each of its points
// (none where it is the given ring), how many points the given ring has, and whether
// turning it to the left reversed it.
struct ReadRing {
    const Ring& ring;
    const std::vector<std::size_t>* givenPoints = nullptr;
    std::size_t givenSize = 0;
    bool reversed = false;
};

// The given edges that the edge of a read ring from its point `from` to its point `to`
// lies along; turned, it runs against the given ring's order, from the later given point.
EdgeOrigin GivenEdges(const ReadRing& read, const RingOrigin& origin, Input which, std::size_t from,
                      std::size_t to)
{
    const auto given = [&](std::size_t point) {
        if (read.reversed)
            point = read.ring.size() - 1 - point;
        return read.givenPoints ? (*read.givenPoints)[point] : point;
    };
    std::size_t first = given(from);
    std::size_t last = given(to);
    if (read.reversed)
        std::swap(first, last);
    const std::size_t n = read.givenSize;
    return {which, static_cast<std::uint32_t>(origin.polygon), origin.hole, static_cast<std::uint32_t>(first),
            static_cast<std::uint32_t>((last + n - first) % n)};
}

std::size_t GivenRingSize(const PolygonSet& set, const EdgeOrigin& origin)
{
    const Polygon& polygon = set[origin.polygon];
    return origin.hole < 0 ? polygon.outer.size()
                           : polygon.holes[static_cast<std::size_t>(origin.hole)].size();
}

// The origin of a cleaned edge of a redrawn ring, from its point `from` to its point `to`,
// out of those of the drawn edges between: the run of given edges they follow in one
// given ring, from the first drawn edge's on. A drawn edge along another ring's, where the
// drawing made two parts one, leaves the run as it is.
EdgeOrigin DrawnEdges(const std::vector<EdgeOrigin>& drawn, std::size_t from, std::size_t to,
                      const PolygonSet& set)
{
    EdgeOrigin run = drawn[from];
    const std::size_t n = GivenRingSize(set, run);
    for (std::size_t k = (from + 1) % drawn.size(); k != to; k = (k + 1) % drawn.size()) {
        const EdgeOrigin& next = drawn[k];
        if (next.input != run.input || next.polygon != run.polygon || next.hole != run.hole ||
            (next.edge == run.edge && next.count == run.count))
            continue;
        if (next.edge == (run.edge + run.count) % n) {
            run.count += next.count;
        } else if ((next.edge + next.count) % n == run.edge) {
            run.edge = next.edge;
            run.count += next.count;
        }
    }
    return run;
}

// `drawnOrigins`, where the ring is a redrawn one, holds the origin of each of its edges.
void AddRing(const ReadRing& read, const RingOrigin& origin, const std::string& name, Input which,
             CleanInput& input, const std::vector<EdgeOrigin>* drawnOrigins = nullptr,
             const PolygonSet* given = nullptr)
{
    const Ring& ring = read.ring;
    const std::vector<std::size_t> kept = KeptPoints(ring);
    // Thinner than the tolerance everywhere: the cleaning leaves a segment.
    if (kept.size() < 3)
        throw std::invalid_argument(name + ": " + NameOfRing(origin.polygon, origin.hole) + ": zero area");
    input.rings.push_back(PointsAt(ring, kept));
    input.origins.push_back(origin);
    // A cleaned edge runs from one kept point to the next, along the given edges between them.
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::size_t to = kept[k + 1 < kept.size() ? k + 1 : 0];
        input.edgeOrigins.push_back(drawnOrigins ? DrawnEdges(*drawnOrigins, kept[k], to, *given)
                                                 : GivenEdges(read, origin, which, kept[k], to));
    }
}

// The ring with its folds thinner than the tolerance cut off, where that is all that keeps
// it from being simple; any other ring as it is, so that a refusal numbers the user's edges.
// `givenPoints` gets the given index of each point left, where any went.
void Unfold(Ring& ring, std::vector<std::size_t>& givenPoints)
{
    if (!RingProblem(ring))
        return;
    std::vector<std::size_t> kept = UnfoldedPoints(ring);
    if (kept.size() < 3)
        return;
    Ring unfolded = PointsAt(ring, kept);
    if (!RingProblem(unfolded)) {
        ring = std::move(unfolded);
        givenPoints = std::move(kept);
    }
}

// Each ring of the polygons, polygon after polygon, turned with the interior on the left
// (as Oriented turns it), as read against the given set. A ring that needs no turning is
// read where it lies; only the turned ones are copied, into `turned`.
struct ReadSet {
    std::vector<Ring> turned;
    std::vector<ReadRing> rings;
    std::vector<RingOrigin> origins;
};

ReadSet Read(const PolygonSet& unfolded, const PolygonSet& given,
             const std::vector<std::vector<std::size_t>>& givenPoints)
{
    ReadSet read;
    std::size_t ringCount = 0;
    for (const Polygon& polygon : unfolded)
        ringCount += 1 + polygon.holes.size();
    // The turned rings are referred to where they lie in `turned`, which so never moves.
    read.turned.reserve(ringCount);
    read.rings.reserve(ringCount);
    read.origins.reserve(ringCount);
    std::size_t ringNumber = 0;
    const auto add = [&](const Ring& ring, const Ring& givenRing, bool counterClockwise,
                         const RingOrigin& origin) {
        const std::vector<std::size_t>* points = nullptr;
        if (!givenPoints.empty() && !givenPoints[ringNumber].empty())
            points = &givenPoints[ringNumber];
        ++ringNumber;
        const bool reversed = (TwiceSignedArea(ring) > 0.0) != counterClockwise;
        if (reversed)
            read.turned.emplace_back(ring.rbegin(), ring.rend());
        read.rings.push_back({reversed ? read.turned.back() : ring, points, givenRing.size(), reversed});
        read.origins.push_back(origin);
    };
    for (std::size_t p = 0; p < unfolded.size(); ++p) {
        const Polygon& polygon = unfolded[p];
        add(polygon.outer, given[p].outer, true, {p, -1});
        for (std::size_t h = 0; h < polygon.holes.size(); ++h)
            add(polygon.holes[h], given[p].holes[h], false, {p, static_cast<int>(h)});
    }
    return read;
}

std::vector<Ring> RingsOf(const PolygonSet& set)
{
    std::vector<Ring> rings;
    for (const Polygon& polygon : set) {
        rings.push_back(polygon.outer);
        rings.insert(rings.end(), polygon.holes.begin(), polygon.holes.end());
    }
    return rings;
}

// Whether two edges cross where the tolerance tells the crossing from each of their ends:
// a bow-tie, or rings through one another, which no cleaning at the tolerance mends.
bool CrossClearly(const std::vector<Ring>& rings)
{
    std::vector<Vector_2D> points;
    std::vector<std::size_t> ends;
    for (const Ring& ring : rings) {
        for (std::size_t k = 0; k < ring.size(); ++k)
            ends.push_back(k + 1 < ring.size() ? points.size() + k + 1 : points.size());
        points.insert(points.end(), ring.begin(), ring.end());
    }
    for (const auto& [i, j] : NearEdgePairs(rings, rings, 0.0)) {
        if (i >= j)
            continue;
        const Vector_2D& p = points[i];
        const Vector_2D& q = points[ends[i]];
        const Vector_2D& r = points[j];
        const Vector_2D& s = points[ends[j]];
        if (SegmentsStraddle(p, q, r, s) && !NearSegment(p, r, s) && !NearSegment(q, r, s) &&
            !NearSegment(r, p, q) && !NearSegment(s, p, q))
            return true;
    }
    return false;
}

// The set as the assembly of a result draws it, every place where its rings come within
// the tolerance of one another made one point (see AssemblePolygons): parts along each
// other within it become one, a ring that touches itself is cut into rings touching at a
// point, and what is thinner than the tolerance goes. Empty where that is no cleaning but
// a change of the region: for rings that cross, for a coordinate the tolerance cannot
// resolve, or where what the drawing lost or gained is not thinner than the tolerance
// along the set's boundary (a hole outside its outer ring); and where the drawing is
// still not valid (parts inside one another).
std::optional<PolygonSet> Redrawn(const PolygonSet& set, const ReadSet& read, Input which,
                                  std::vector<PolygonOrigins>& origins)
{
    const std::vector<Ring> rings = RingsOf(set);
    for (const Ring& ring : rings)
        for (const Vector_2D& point : ring)
            if (PointProblem(point))
                return std::nullopt;
    if (CrossClearly(rings))
        return std::nullopt;
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < read.rings.size(); ++r) {
        const ReadRing& ring = read.rings[r];
        std::vector<EdgeOrigin> edges;
        edges.reserve(ring.ring.size());
        for (std::size_t k = 0; k < ring.ring.size(); ++k)
            edges.push_back(
                GivenEdges(ring, read.origins[r], which, k, k + 1 < ring.ring.size() ? k + 1 : 0));
        pieces.push_back({ring.ring, {}, {}, std::move(edges)});
    }
    PolygonSet drawn = AssemblePolygons(pieces, &origins);
    const double changed = std::fabs(PolygonSetArea(drawn) - PolygonSetArea(set));
    if (PolygonSetProblem(drawn) ||
        (changed > 0.0 && !ThinnerThanTolerance(changed, PolygonSetPerimeter(set))))
        return std::nullopt;
    return drawn;
}

}  // namespace

CleanInput CleanPolygonSet(const PolygonSet& set, const std::string& name, Input which)
{
    CleanInput input;
    // A valid set, as nearly every one is, has no ring to unfold: one check of it as it
    // is settles it, where unfolding first would check each ring twice, and its rings are
    // read in place.
    if (!PolygonSetProblem(set)) {
        const ReadSet read = Read(set, set, {});
        // Made once at their size: the cleaning keeps at most every point.
        std::size_t pointCount = 0;
        for (const ReadRing& ring : read.rings)
            pointCount += ring.ring.size();
        input.rings.reserve(read.rings.size());
        input.origins.reserve(read.rings.size());
        input.edgeOrigins.reserve(pointCount);
        for (std::size_t r = 0; r < read.rings.size(); ++r)
            AddRing(read.rings[r], read.origins[r], name, which, input);
        return input;
    }
    PolygonSet unfolded = set;
    // For each ring, polygon after polygon, the given index of each point it kept where
    // the unfolding cut any off.
    std::vector<std::vector<std::size_t>> givenPoints;
    for (Polygon& polygon : unfolded) {
        Unfold(polygon.outer, givenPoints.emplace_back());
        for (Ring& hole : polygon.holes)
            Unfold(hole, givenPoints.emplace_back());
    }
    const ReadSet read = Read(unfolded, set, givenPoints);
    if (PolygonSetProblem(unfolded)) {
        std::vector<PolygonOrigins> origins;
        // What the drawing cannot mend is refused in the check's words.
        const std::optional<PolygonSet> redrawn = Redrawn(unfolded, read, which, origins);
        if (!redrawn)
            CheckPolygonSet(unfolded, name);
        for (std::size_t p = 0; p < redrawn->size(); ++p) {
            const Polygon& polygon = (*redrawn)[p];
            AddRing({polygon.outer}, {p, -1}, name, which, input, &origins[p].outer, &set);
            for (std::size_t h = 0; h < polygon.holes.size(); ++h)
                AddRing({polygon.holes[h]}, {p, static_cast<int>(h)}, name, which, input,
                        &origins[p].holes[h], &set);
        }
        return input;
    }
    for (std::size_t r = 0; r < read.rings.size(); ++r)
        AddRing(read.rings[r], read.origins[r], name, which, input);
    return input;
}

}  // namespace clipora
