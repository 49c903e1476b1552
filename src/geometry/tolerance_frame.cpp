#include "geometry/tolerance_frame.h"

#include <algorithm>
#include <cmath>

namespace clipora {

namespace {

double LargestMagnitude(const PolygonSet& set, double largest)
{
    const auto magnitudeOf = [&largest](const Ring& ring) {
        for (const Vector_2D& p : ring)
            largest = std::max({largest, std::fabs(p.m_x), std::fabs(p.m_y)});
    };
    for (const Polygon& polygon : set) {
        magnitudeOf(polygon.outer);
        for (const Ring& hole : polygon.holes)
            magnitudeOf(hole);
    }
    return largest;
}

}  // namespace

int ToleranceFrameExponent(const PolygonSet& a, const PolygonSet& b)
{
    const double largest = LargestMagnitude(b, LargestMagnitude(a, 0.0));
    // Zero and anything not finite are for the checks on entry to refuse or pass as they are.
    if (!(largest > 0.0) || !(largest < 1.0))
        return 0;
    int exponent = 0;
    std::frexp(largest, &exponent);  // largest = f·2^exponent, 0.5 <= f < 1
    int top = 0;
    std::frexp(TOLERANCE_FRAME_TOP, &top);
    return top - 1 - exponent;
}

double ToleranceInFrame(int exponent) { return std::ldexp(TOLERANCE_2D, -exponent); }

Ring ScaledRing(Ring ring, int exponent)
{
    if (exponent == 0)
        return ring;
    for (Vector_2D& p : ring)
        p = {std::ldexp(p.m_x, exponent), std::ldexp(p.m_y, exponent)};
    return ring;
}

PolygonSet ScaledPolygonSet(PolygonSet set, int exponent)
{
    if (exponent == 0)
        return set;
    for (Polygon& polygon : set) {
        polygon.outer = ScaledRing(std::move(polygon.outer), exponent);
        for (Ring& hole : polygon.holes)
            hole = ScaledRing(std::move(hole), exponent);
    }
    return set;
}

}  // namespace clipora
