#include "clipping/overlay_clean.h"

#include <stdexcept>

#include "clipping/clean_ring.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_problem.h"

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
        CheckPolygonSet(unfolded, name);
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
