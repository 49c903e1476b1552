/*
 * Places points against rings by two tests over the edges: a parity count of ray crossings, and
 * the distance to each edge.
 */
#include "geometry/ring_contains.h"

#include "geometry/segment_distance.h"

namespace clipora {

bool RingContains(const Ring& ring, const Vector_2D& point)
{
    // Each crossing flips the answer. A vertex level with the point counts once where the ring
    // passes through that height, and twice or not at all where it turns back, so the parity
    // holds.
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i)
        if (CrossesRayTowardsSmallerX(ring[i], ring[i + 1 < n ? i + 1 : 0], point))
            inside = !inside;
    return inside;
}

RingSide SideOfRing(const Ring& ring, const Vector_2D& point)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& v = ring[i];
        const Vector_2D& w = ring[i + 1 < n ? i + 1 : 0];
        // Nearness overrides the count, and a later edge may still be near, so the parity is read
        // only after the whole loop.
        if (NearSegment(point, v, w))
            return RingSide::Near;
        if (CrossesRayTowardsSmallerX(v, w, point))
            inside = !inside;
    }
    return inside ? RingSide::Inside : RingSide::Outside;
}

bool NearRing(const Vector_2D& point, const Ring& ring)
{
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (NearSegment(point, ring[i], ring[i + 1 < ring.size() ? i + 1 : 0]))
            return true;
    return false;
}

}  // namespace clipora
