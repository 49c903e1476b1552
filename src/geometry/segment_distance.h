#pragma once

#include <algorithm>

#include "geometry/vector_2d.h"

namespace clipora {

// Distance from p to the closed segment a-b (to a when the segment has no length).
inline double DistanceToSegment(const Vector_2D& p, const Vector_2D& a, const Vector_2D& b)
{
    const Vector_2D d = b - a;
    const double length2 = Dot(d, d);
    if (length2 == 0.0)
        return Distance(p, a);
    const double t = std::clamp(Dot(p - a, d) / length2, 0.0, 1.0);
    return Distance(p, a + d * t);
}

}  // namespace clipora
