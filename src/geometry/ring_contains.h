#pragma once

#include "geometry/polygon_set.h"

namespace clipora {

// Whether the edge from v to w crosses the ray from the point towards smaller x, the edge
// half-open in y: one step of RingContains's count, for callers that hold a ring as
// something other than a Ring.
inline bool CrossesRayTowardsSmallerX(const Vector_2D& v, const Vector_2D& w, const Vector_2D& point)
{
    if ((v.m_y > point.m_y) == (w.m_y > point.m_y))
        return false;
    return v.m_x + (w.m_x - v.m_x) * (point.m_y - v.m_y) / (w.m_y - v.m_y) < point.m_x;
}

// Whether the point lies inside the ring by the even-odd rule, counted along the ray
// towards smaller x with each edge half-open in y. Only meaningful for a point farther
// than TOLERANCE_2D from the ring: the callers decide nearness first.
bool RingContains(const Ring& ring, const Vector_2D& point);

// Whether the point lies within TOLERANCE_2D of one of the ring's edges.
bool NearRing(const Vector_2D& point, const Ring& ring);

// Where a point lies against a ring: near it as NearRing tells, else inside or outside as
// RingContains does, in one pass over the edges.
enum class RingSide { Near, Inside, Outside };
RingSide SideOfRing(const Ring& ring, const Vector_2D& point);

}  // namespace clipora
