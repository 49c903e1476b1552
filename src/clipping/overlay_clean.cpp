#include "clipping/overlay_clean.h"

#include <stdexcept>

#include "clipping/clean_ring.h"
#include "geometry/polygon_set_problem.h"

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

}  // namespace

CleanInput CleanPolygonSet(const PolygonSet& set, const std::string& name)
{
    CheckPolygonSet(set, name);
    CleanInput input;
    for (std::size_t p = 0; p < set.size(); ++p) {
        const Polygon polygon = Oriented(set[p]);
        AddRing(polygon.outer, {p, -1}, name, input);
        for (std::size_t h = 0; h < polygon.holes.size(); ++h)
            AddRing(polygon.holes[h], {p, static_cast<int>(h)}, name, input);
    }
    return input;
}

}  // namespace clipora
