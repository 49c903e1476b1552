/*
 * Sorts loose rings into parts and holes by testing which rings lie inside which. GroupRings hands
 * each hole to the part PartOfHole picks, and that choice, like IsHoleAmong, rests on RingInside.
 */
#include "geometry/ring_membership.h"

#include <algorithm>

#include "geometry/ring_contains.h"

namespace clipora {

bool RingInside(const Ring& x, const Ring& y)
{
    // One vertex off y speaks for all of x, which holds only while the rings do not cross.
    for (const Vector_2D& p : x) {
        if (!NearRing(p, y))
            return RingContains(y, p);
    }
    return false;
}

std::size_t PartOfHole(const std::vector<Ring>& outers, const Ring& hole)
{
    std::size_t part = 0;
    // Negative means no holder yet, as no area is. Of holders with areas 100 and 9 the second
    // wins; equal areas keep the earlier.
    double smallest = -1.0;
    for (std::size_t k = 0; k < outers.size(); ++k) {
        if (!RingInside(hole, outers[k]))
            continue;
        const double area = PolygonArea(Polygon{outers[k], {}});
        if (smallest < 0.0 || area < smallest) {
            smallest = area;
            part = k;
        }
    }
    return part;
}

PolygonSet GroupRings(const std::vector<Ring>& outers, const std::vector<Ring>& holes)
{
    PolygonSet set;
    set.reserve(outers.size());
    for (const Ring& outer : outers)
        set.push_back(Polygon{outer, {}});
    // With no parts, PartOfHole's 0 would index past the end; the holes are dropped.
    if (set.empty())
        return set;
    for (const Ring& hole : holes)
        set[PartOfHole(outers, hole)].holes.push_back(hole);
    return set;
}

bool IsHoleAmong(const std::vector<Ring>& rings, const Ring& ring)
{
    // Inside a part alone counts 1, a hole; inside that part's hole too counts 2, a new part.
    const auto holding = std::count_if(rings.begin(), rings.end(),
                                       [&ring](const Ring& other) { return RingInside(ring, other); });
    return holding % 2 == 1;
}

}  // namespace clipora
