#include "geometry/ring_problem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Distance between the closed segments p-q and r-s: zero when they cross, else the
// smallest of the four end-to-segment distances.
double SegmentGap(const Vector_2D& p, const Vector_2D& q, const Vector_2D& r, const Vector_2D& s)
{
    const double d1 = Cross(q - p, r - p);
    const double d2 = Cross(q - p, s - p);
    const double d3 = Cross(s - r, p - r);
    const double d4 = Cross(s - r, q - r);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0.0;
    return std::min({DistanceToSegment(p, r, s), DistanceToSegment(q, r, s), DistanceToSegment(r, p, q),
                     DistanceToSegment(s, p, q)});
}

double TwiceSignedArea(const std::vector<Vector_2D>& ring)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        sum += Cross(ring[i], ring[(i + 1) % ring.size()]);
    return sum;
}

std::string Numbered(const char* what, std::size_t index) { return what + std::to_string(index + 1); }

// What is wrong between edges i < j of the ring (edge k runs from point k to the next),
// as the end of "edges I and J ...", or nothing.
std::optional<std::string> PairProblem(const std::vector<Vector_2D>& points, std::size_t i, std::size_t j)
{
    const std::size_t n = points.size();
    const Vector_2D& p = points[i];
    const Vector_2D& q = points[(i + 1) % n];
    const Vector_2D& r = points[j];
    const Vector_2D& s = points[(j + 1) % n];
    const bool follows = j == i + 1;
    const bool precedes = i == 0 && j == n - 1;
    if (follows || precedes) {
        // Neighbours share a vertex; they fold onto each other when the far end of one
        // lies on the other.
        const Vector_2D& far1 = follows ? p : q;
        const Vector_2D& far2 = follows ? s : r;
        if (DistanceToSegment(far1, r, s) < TOLERANCE_2D || DistanceToSegment(far2, p, q) < TOLERANCE_2D)
            return std::string(" fold back onto each other");
        return std::nullopt;
    }
    if (SegmentGap(p, q, r, s) < TOLERANCE_2D)
        return std::string(" cross or touch");
    return std::nullopt;
}

// Calls visit(i, j), i < j, for every pair of edges whose boxes come within `reach` of
// each other in both axes: all the pairs that can, and for most rings few more. Edges
// are swept by the left end of their boxes, so a long ring costs little more than a sort.
template <typename Visit>
void ForEdgesWithinReach(const std::vector<Vector_2D>& points, double reach, Visit visit)
{
    const std::size_t n = points.size();
    struct Box {
        double left, right, low, high;
        std::size_t edge;
    };
    std::vector<Box> boxes;
    boxes.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& p = points[i];
        const Vector_2D& q = points[(i + 1) % n];
        boxes.push_back({std::min(p.m_x, q.m_x), std::max(p.m_x, q.m_x), std::min(p.m_y, q.m_y),
                         std::max(p.m_y, q.m_y), i});
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
    for (std::size_t k = 0; k < n; ++k) {
        const Box& a = boxes[k];
        for (std::size_t l = k + 1; l < n && boxes[l].left <= a.right + reach; ++l) {
            const Box& b = boxes[l];
            if (b.low > a.high + reach || a.low > b.high + reach)
                continue;
            visit(std::min(a.edge, b.edge), std::max(a.edge, b.edge));
        }
    }
}

}  // namespace

std::optional<std::string> RingProblem(const std::vector<Vector_2D>& ring)
{
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (std::isnan(ring[i].m_x) || std::isnan(ring[i].m_y))
            return Numbered("vertex ", i) + ": not a number";
        if (!std::isfinite(ring[i].m_x) || !std::isfinite(ring[i].m_y))
            return Numbered("vertex ", i) + ": not a finite number";
    }

    // The distinct vertices, with their numbers in the ring as given.
    std::vector<Vector_2D> points;
    std::vector<std::size_t> numbers;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!points.empty() && Distance(points.back(), ring[i]) < TOLERANCE_2D)
            continue;
        points.push_back(ring[i]);
        numbers.push_back(i);
    }
    while (points.size() > 1 && Distance(points.back(), points.front()) < TOLERANCE_2D) {
        points.pop_back();
        numbers.pop_back();
    }
    if (points.size() < 3)
        return std::string("fewer than three distinct vertices");

    // Of all the pairs with a problem, the one the user meets first: lowest edges first.
    std::optional<std::pair<std::size_t, std::size_t>> first;
    std::string problem;
    ForEdgesWithinReach(points, 2.0 * TOLERANCE_2D, [&](std::size_t i, std::size_t j) {
        if (first && std::pair(i, j) >= *first)
            return;
        if (auto found = PairProblem(points, i, j)) {
            first = {i, j};
            problem =
                "edges " + std::to_string(numbers[i] + 1) + " and " + std::to_string(numbers[j] + 1) + *found;
        }
    });
    if (first)
        return problem;
    if (std::fabs(TwiceSignedArea(points)) * 0.5 <= TOLERANCE_2D * TOLERANCE_2D)
        return std::string("zero area");
    return std::nullopt;
}

}  // namespace clipora
