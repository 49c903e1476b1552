#pragma once

#include <cmath>

#include "geometry/polygon_2d.h"

namespace clipora {

// Distance(a, b) < TOLERANCE_2D, with a box test sparing the square root for points
// that cannot be that close.
inline bool Coincide(const Vector_2D& a, const Vector_2D& b)
{
    constexpr double box = 2.0 * TOLERANCE_2D;
    return std::fabs(a.m_x - b.m_x) < box && std::fabs(a.m_y - b.m_y) < box && Distance(a, b) < TOLERANCE_2D;
}

// Index of the first ring vertex within TOLERANCE_2D of p, or -1: FindVertexIndex's
// answer, with a box test sparing the square root for vertices that cannot be close.
inline int FindNearVertex(const VertexRing& ring, const Vector_2D& p)
{
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (Coincide(*ring[i], p))
            return static_cast<int>(i);
    return -1;
}

}  // namespace clipora
