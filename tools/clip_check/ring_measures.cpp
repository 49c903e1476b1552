#include "ring_measures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "geometry/segment_distance.h"

namespace clipora::clip_check {

namespace {

const Vector_2D& At(const Ring& ring, std::size_t i) { return ring[i % ring.size()]; }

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

bool Neighbours(std::size_t i, std::size_t j, std::size_t n)
{
    const std::size_t gap = i > j ? i - j : j - i;
    return gap == 1 || gap == n - 1;
}

}  // namespace

bool IsSimpleRing(const Ring& ring)
{
    const std::size_t n = ring.size();
    if (n < 3)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& a = ring[i];
        const Vector_2D& b = At(ring, i + 1);
        const Vector_2D& c = At(ring, i + 2);
        // A spike: the next edge folds back along this one.
        if (Side(a, b, c) == 0 && Dot(b - a, c - b) <= 0.0)
            return false;
    }
    // Edges by the left end of their boxes; each is compared with the later ones that
    // start before its box ends.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto left = [&ring](std::size_t i) { return std::min(ring[i].m_x, At(ring, i + 1).m_x); };
    std::sort(order.begin(), order.end(),
              [&left](std::size_t i, std::size_t j) { return left(i) < left(j); });
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = order[k];
        const Vector_2D& p1 = ring[i];
        const Vector_2D& p2 = At(ring, i + 1);
        const double right = std::max(p1.m_x, p2.m_x) + TOUCH_DISTANCE;
        const double low = std::min(p1.m_y, p2.m_y) - TOUCH_DISTANCE;
        const double high = std::max(p1.m_y, p2.m_y) + TOUCH_DISTANCE;
        for (std::size_t l = k + 1; l < n && left(order[l]) <= right; ++l) {
            const std::size_t j = order[l];
            const Vector_2D& q1 = ring[j];
            const Vector_2D& q2 = At(ring, j + 1);
            if (std::max(q1.m_y, q2.m_y) < low || std::min(q1.m_y, q2.m_y) > high || Neighbours(i, j, n))
                continue;
            if (SegmentsMeet(p1, p2, q1, q2))
                return false;
        }
    }
    return true;
}

double DistanceToRing(const Vector_2D& p, const Ring& ring)
{
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < ring.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, ring[i], At(ring, i + 1)));
    return nearest;
}

}  // namespace clipora::clip_check
