#pragma once

#include <algorithm>

#include "geometry/vector_2d.h"

namespace clipora {

// The point of the closed segment a-b nearest to p (a when the segment has no length).
inline Vector_2D NearestPointOnSegment(const Vector_2D& p, const Vector_2D& a, const Vector_2D& b)
{
    const Vector_2D d = b - a;
    const double length2 = Dot(d, d);
    if (length2 == 0.0)
        return a;
    const double t = std::clamp(Dot(p - a, d) / length2, 0.0, 1.0);
    return a + d * t;
}

// Distance from p to the closed segment a-b.
inline double DistanceToSegment(const Vector_2D& p, const Vector_2D& a, const Vector_2D& b)
{
    return Distance(p, NearestPointOnSegment(p, a, b));
}

// The cheap rejections of NearSegment, with side = Cross(b - a, p - a): false for the
// points outside the segment's box widened by the tolerance, and for those whose
// distance to the segment's line is plainly above twice the tolerance (far beyond any
// rounding). Combined without branching, as which way they go follows the data.
inline bool MayBeNearSegment(const Vector_2D& p, const Vector_2D& a, const Vector_2D& b, double side)
{
    const Vector_2D d = b - a;
    const bool outsideBox =
        (p.m_x + TOLERANCE_2D < std::min(a.m_x, b.m_x)) | (p.m_x - TOLERANCE_2D > std::max(a.m_x, b.m_x)) |
        (p.m_y + TOLERANCE_2D < std::min(a.m_y, b.m_y)) | (p.m_y - TOLERANCE_2D > std::max(a.m_y, b.m_y));
    const bool farFromLine = side * side > 4.0 * TOLERANCE_2D * TOLERANCE_2D * Dot(d, d);
    return !(outsideBox | farFromLine);
}

// DistanceToSegment(p, a, b) < TOLERANCE_2D, mostly sparing its division and square root;
// side = Cross(b - a, p - a), for callers that have it already.
inline bool NearSegment(const Vector_2D& p, const Vector_2D& a, const Vector_2D& b, double side)
{
    return MayBeNearSegment(p, a, b, side) && DistanceToSegment(p, a, b) < TOLERANCE_2D;
}

inline bool NearSegment(const Vector_2D& p, const Vector_2D& a, const Vector_2D& b)
{
    return NearSegment(p, a, b, Cross(b - a, p - a));
}

// Whether the segments p-q and r-s cross at a point inside both: the ends of each lie
// strictly on either side of the other's line. Whether an end lies within the tolerance
// of the other segment is the caller's question.
inline bool SegmentsStraddle(const Vector_2D& p, const Vector_2D& q, const Vector_2D& r, const Vector_2D& s)
{
    const double d1 = Cross(q - p, r - p);
    const double d2 = Cross(q - p, s - p);
    const double d3 = Cross(s - r, p - r);
    const double d4 = Cross(s - r, q - r);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The parameter of p's nearest point on the line through a and b, 0 at a and 1 at b.
inline double ParameterAlong(const Vector_2D& p, const Vector_2D& a, const Vector_2D& b)
{
    const Vector_2D d = b - a;
    const double length2 = Dot(d, d);
    return length2 == 0.0 ? 0.0 : std::clamp(Dot(p - a, d) / length2, 0.0, 1.0);
}

}  // namespace clipora
