#include "ring_measures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/segment_distance.h"

namespace clipora::clip_check {

namespace {

const Vector_2D& At(const VertexRing& ring, std::size_t i) { return *ring[i % ring.size()]; }

// Far below the tolerance and far above the rounding of view coordinates: closer
// than this, two edges touch.
constexpr double TOUCH_DISTANCE = 1e-9;

// The side of the line a-b that p lies on, 0 when within TOUCH_DISTANCE of it.
int Side(const Vector_2D& a, const Vector_2D& b, const Vector_2D& p)
{
    const double offset = Cross(b - a, p - a) / Distance(a, b);
    return offset > TOUCH_DISTANCE ? 1 : offset < -TOUCH_DISTANCE ? -1 : 0;
}

// Closed segments p1-p2 and q1-q2 cross or come within TOUCH_DISTANCE of each other.
bool SegmentsMeet(const Vector_2D& p1, const Vector_2D& p2, const Vector_2D& q1, const Vector_2D& q2)
{
    if (DistanceToSegment(q1, p1, p2) < TOUCH_DISTANCE || DistanceToSegment(q2, p1, p2) < TOUCH_DISTANCE ||
        DistanceToSegment(p1, q1, q2) < TOUCH_DISTANCE || DistanceToSegment(p2, q1, q2) < TOUCH_DISTANCE)
        return true;
    return Side(p1, p2, q1) * Side(p1, p2, q2) < 0 && Side(q1, q2, p1) * Side(q1, q2, p2) < 0;
}

}  // namespace

double RingArea(const VertexRing& ring) { return std::fabs(TwiceSignedArea(ring)) * 0.5; }

double RingPerimeter(const VertexRing& ring)
{
    double length = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        length += Distance(At(ring, i), At(ring, i + 1));
    return length;
}

bool IsSimpleRing(const VertexRing& ring)
{
    const std::size_t n = ring.size();
    if (n < 3)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& a = At(ring, i);
        const Vector_2D& b = At(ring, i + 1);
        const Vector_2D& c = At(ring, i + 2);
        // A spike: the next edge folds back along this one.
        if (Side(a, b, c) == 0 && Dot(b - a, c - b) <= 0.0)
            return false;
        // Edges i and j with j two or more edges further on, not wrapping back onto i.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (SegmentsMeet(a, b, At(ring, j), At(ring, j + 1)))
                return false;
        }
    }
    return true;
}

double DistanceToRing(const Vector_2D& p, const VertexRing& ring)
{
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < ring.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, At(ring, i), At(ring, i + 1)));
    return nearest;
}

}  // namespace clipora::clip_check
