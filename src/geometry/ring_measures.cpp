/*
 * Measures rings by area and boundary length, and combines the two to tell slivers from real
 * pieces.
 */
#include "geometry/ring_measures.h"

#include <cmath>
#include <cstddef>

namespace clipora {

double TwiceSignedArea(const std::vector<Vector_2D>& ring)
{
    double twice = 0.0;
    // Fans triangles out from the first point: the unit square gives 1 + 1 = 2. Writing i + 1 <
    // size keeps an empty ring from wrapping below zero.
    for (std::size_t i = 1; i + 1 < ring.size(); ++i)
        twice += Cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
    return twice;
}

double RingArea(const std::vector<Vector_2D>& ring) { return std::fabs(TwiceSignedArea(ring)) * 0.5; }

double RingPerimeter(const std::vector<Vector_2D>& ring)
{
    double length = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        length += Distance(ring[i], ring[i + 1 < ring.size() ? i + 1 : 0]);
    return length;
}

bool ThinnerThanTolerance(const std::vector<Vector_2D>& ring)
{
    return ThinnerThanTolerance(RingArea(ring), RingPerimeter(ring));
}

// Multiplied out, so a zero perimeter divides nothing and yields false. A long strip of width w
// measures about 2w.
bool ThinnerThanTolerance(double area, double perimeter) { return 4.0 * area < TOLERANCE_2D * perimeter; }

}  // namespace clipora
