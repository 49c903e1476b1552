#include "clipping/overlay_clean.h"

#include <cmath>
#include <optional>
#include <stdexcept>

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

void AddRing(const Ring& ring, const RingOrigin& origin, const std::string& name, CleanInput& input)
{
    Ring cleaned = CleanRing(ring);
    // Thinner than the tolerance everywhere: the cleaning leaves a segment.
    if (cleaned.size() < 3)
        throw std::invalid_argument(name + ": " + NameOfRing(origin.polygon, origin.hole) + ": zero area");
    input.rings.push_back(std::move(cleaned));
    input.origins.push_back(origin);
}

// The ring with its folds thinner than the tolerance cut off, where that is all that keeps
// it from being simple; any other ring as it is, so that a refusal numbers the user's edges.
void Unfold(Ring& ring)
{
    if (!RingProblem(ring))
        return;
    Ring unfolded = WithoutFolds(ring);
    if (unfolded.size() >= 3 && !RingProblem(unfolded))
        ring = std::move(unfolded);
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
std::optional<PolygonSet> Redrawn(const PolygonSet& set)
{
    const std::vector<Ring> rings = RingsOf(set);
    for (const Ring& ring : rings)
        for (const Vector_2D& point : ring)
            if (PointProblem(point))
                return std::nullopt;
    if (CrossClearly(rings))
        return std::nullopt;
    std::vector<Piece> pieces;
    for (const Polygon& polygon : set) {
        Polygon oriented = Oriented(polygon);
        pieces.push_back({std::move(oriented.outer), {}, {}});
        for (Ring& hole : oriented.holes)
            pieces.push_back({std::move(hole), {}, {}});
    }
    PolygonSet drawn = AssemblePolygons(pieces);
    const double changed = std::fabs(PolygonSetArea(drawn) - PolygonSetArea(set));
    if (PolygonSetProblem(drawn) ||
        (changed > 0.0 && !ThinnerThanTolerance(changed, PolygonSetPerimeter(set))))
        return std::nullopt;
    return drawn;
}

}  // namespace

CleanInput CleanPolygonSet(const PolygonSet& set, const std::string& name)
{
    PolygonSet unfolded = set;
    // A valid set, as nearly every one is, has no ring to unfold: one check of it as it
    // is settles it, where unfolding first would check each ring twice.
    if (PolygonSetProblem(unfolded)) {
        for (Polygon& polygon : unfolded) {
            Unfold(polygon.outer);
            for (Ring& hole : polygon.holes)
                Unfold(hole);
        }
        if (PolygonSetProblem(unfolded)) {
            // What the drawing cannot mend is refused in the check's words.
            std::optional<PolygonSet> redrawn = Redrawn(unfolded);
            if (!redrawn)
                CheckPolygonSet(unfolded, name);
            else
                unfolded = std::move(*redrawn);
        }
    }
    CleanInput input;
    for (std::size_t p = 0; p < unfolded.size(); ++p) {
        const Polygon polygon = Oriented(std::move(unfolded[p]));
        AddRing(polygon.outer, {p, -1}, name, input);
        for (std::size_t h = 0; h < polygon.holes.size(); ++h)
            AddRing(polygon.holes[h], {p, static_cast<int>(h)}, name, input);
    }
    return input;
}

}  // namespace clipora
