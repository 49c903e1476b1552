#pragma once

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
// that neither touch nor hold one another.
bool BoxesNear(const RingBox& l, const RingBox& r);

// Whether the box lies inside the other grown by TOLERANCE_2D all round, as the box of a
// ring that lies inside another ring, touching it or not, always does.
bool BoxWithin(const RingBox& inner, const RingBox& outer);

}  // namespace clipora
