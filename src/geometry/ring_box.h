#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// The smallest upright rectangle that holds a ring's points; an empty ring's is empty,
// min above max.
struct RingBox {
    Vector_2D min{FAR_BOX, FAR_BOX};
    Vector_2D max{-FAR_BOX, -FAR_BOX};
    static constexpr double FAR_BOX = 1e308;
};

RingBox BoxOf(const std::vector<Vector_2D>& ring);

// Whether two boxes come within TOLERANCE_2D of each other: rings farther apart than
// that neither touch nor hold one another. Inline: sweeps over many rings test it for
// each pair they meet.
inline bool BoxesNear(const RingBox& l, const RingBox& r)
{
    return l.min.m_x - TOLERANCE_2D <= r.max.m_x && r.min.m_x - TOLERANCE_2D <= l.max.m_x &&
           l.min.m_y - TOLERANCE_2D <= r.max.m_y && r.min.m_y - TOLERANCE_2D <= l.max.m_y;
}

// The pairs (k, l), k < l, of boxes that come within the tolerance of each other, in that
// order: a sweep over x of the boxes by their left sides, so that many rings are compared
// only with those beside them.
std::vector<std::pair<std::size_t, std::size_t>> NearBoxPairs(const std::vector<RingBox>& boxes);

// Whether the box lies inside the other grown by TOLERANCE_2D all round, as the box of a
// ring that lies inside another ring, touching it or not, always does.
inline bool BoxWithin(const RingBox& inner, const RingBox& outer)
{
    return outer.min.m_x - TOLERANCE_2D <= inner.min.m_x && inner.max.m_x <= outer.max.m_x + TOLERANCE_2D &&
           outer.min.m_y - TOLERANCE_2D <= inner.min.m_y && inner.max.m_y <= outer.max.m_y + TOLERANCE_2D;
}

}  // namespace clipora
