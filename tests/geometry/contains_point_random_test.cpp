#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/polygon_2d.h"

using namespace clipora;

namespace {

// Rings and points on an integer lattice, so an independent reference can answer
// exactly: the parity of crossings along a ray of direction (RAY_RUN, 1), which within
// the lattice's range meets no lattice point but its start, hence no vertex and no
// whole edge. ContainsPoint's own ray runs level, through vertices and along edges.
struct LatticePoint {
    std::int64_t x;
    std::int64_t y;
};
using LatticeRing = std::vector<LatticePoint>;

constexpr std::int64_t RANGE = 24;      // vertices in [0, RANGE], points in [-1, RANGE + 1]
constexpr std::int64_t RAY_RUN = 1000;  // well beyond the range

std::int64_t Cross(LatticePoint o, LatticePoint a, LatticePoint b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool OnSegment(LatticePoint q, LatticePoint a, LatticePoint b)
{
    return Cross(a, b, q) == 0 && std::min(a.x, b.x) <= q.x && q.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= q.y && q.y <= std::max(a.y, b.y);
}

enum class Where { Outside, Inside, OnBoundary };

Where ReferenceLocate(const LatticeRing& ring, LatticePoint q)
{
    const LatticePoint far{q.x + RAY_RUN, q.y + 1};
    int crossings = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const LatticePoint a = ring[i], b = ring[(i + 1) % ring.size()];
        if (OnSegment(q, a, b))
            return Where::OnBoundary;
        const std::int64_t sa = Cross(q, far, a), sb = Cross(q, far, b);
        if ((sa > 0) == (sb > 0))
            continue;  // never 0: no vertex lies on the ray's line
        // The edge meets the line; the meeting is on the ray when it lies ahead of q.
        const std::int64_t ahead = Cross(a, b, q);
        const std::int64_t side = (b.x - a.x) * (far.y - q.y) - (b.y - a.y) * (far.x - q.x);
        if ((ahead > 0) == (side < 0))
            ++crossings;
    }
    return crossings % 2 == 1 ? Where::Inside : Where::Outside;
}

bool HasRepeatedPoint(const LatticeRing& ring)
{
    for (std::size_t i = 0; i < ring.size(); ++i)
        for (std::size_t j = i + 1; j < ring.size(); ++j)
            if (ring[i].x == ring[j].x && ring[i].y == ring[j].y)
                return true;
    return false;
}

// A histogram-like rectilinear ring: columns of width 2 with random bottoms and tops,
// bottom run left to right, top run back; many level edges and vertices share a y.
LatticeRing RandomRectilinearRing(std::mt19937& random)
{
    std::uniform_int_distribution<int> columnCount(1, 6), height(0, static_cast<int>(RANGE));
    for (;;) {
        const int columns = columnCount(random);
        std::vector<std::int64_t> bottom, top;
        for (int i = 0; i < columns; ++i) {
            std::int64_t b = height(random), t = height(random);
            if (b == t)
                continue;
            bottom.push_back(std::min(b, t));
            top.push_back(std::max(b, t));
        }
        if (bottom.empty())
            continue;
        LatticeRing ring;
        const auto push = [&ring](std::int64_t x, std::int64_t y) {
            if (ring.empty() || ring.back().x != x || ring.back().y != y)
                ring.push_back({x, y});
        };
        const auto n = static_cast<std::int64_t>(bottom.size());
        for (std::int64_t i = 0; i < n; ++i) {
            push(4 * i, bottom[static_cast<std::size_t>(i)]);
            push(4 * i + 4, bottom[static_cast<std::size_t>(i)]);
        }
        for (std::int64_t i = n - 1; i >= 0; --i) {
            push(4 * i + 4, top[static_cast<std::size_t>(i)]);
            push(4 * i, top[static_cast<std::size_t>(i)]);
        }
        if (ring.front().x == ring.back().x && ring.front().y == ring.back().y)
            ring.pop_back();
        if (ring.size() >= 3 && !HasRepeatedPoint(ring))
            return ring;
    }
}

// Any ring of distinct lattice points, self-crossing or not; even-odd decides.
LatticeRing RandomFreeRing(std::mt19937& random)
{
    std::uniform_int_distribution<int> count(3, 9), coordinate(0, static_cast<int>(RANGE) / 2);
    for (;;) {
        LatticeRing ring;
        const int n = count(random);
        for (int i = 0; i < n; ++i)
            ring.push_back({2 * coordinate(random), 2 * coordinate(random)});
        if (!HasRepeatedPoint(ring))
            return ring;
    }
}

Vector_2D Turned(LatticePoint q, double angle)
{
    const double x = static_cast<double>(q.x), y = static_cast<double>(q.y);
    return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}

// The ring as a polygon, listed from `start`, optionally reversed, turned by `angle`.
std::unique_ptr<Polygon_2D> ToPolygon(const LatticeRing& ring, std::size_t start, bool reversed, double angle)
{
    auto polygon = std::make_unique<Polygon_2D>();
    const std::size_t n = ring.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = reversed ? (start + n - k) % n : (start + k) % n;
        polygon->m_vertices.push_back(MakeVertex(Turned(ring[i], angle)));
    }
    return polygon;
}

// Checks every lattice point around the ring against the reference, in the ring's own
// listing and in shifted, reversed and turned copies. Boundary points must give 1
// where the coordinates are exact; off the boundary a lattice point is at least
// 1/(edge length) away, far beyond the tolerance, so the answer must match exactly.
void CheckRing(const LatticeRing& ring, std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> start(0, ring.size() - 1);
    std::uniform_real_distribution<double> turn(0.05, 1.52);
    std::uniform_int_distribution<int> quarter(0, 3);
    const double angle = turn(random) + quarter(random) * 1.5707963267948966;
    const std::unique_ptr<Polygon_2D> listings[] = {ToPolygon(ring, 0, false, 0.0),
                                                    ToPolygon(ring, start(random), false, 0.0),
                                                    ToPolygon(ring, start(random), true, 0.0)};
    const std::unique_ptr<Polygon_2D> turned = ToPolygon(ring, start(random), random() % 2 == 0, angle);

    for (std::int64_t x = -1; x <= RANGE + 1; ++x)
        for (std::int64_t y = -1; y <= RANGE + 1; ++y) {
            const LatticePoint q{x, y};
            const Where where = ReferenceLocate(ring, q);
            const int expected = where == Where::Outside ? 0 : 1;
            for (const auto& listing : listings)
                ASSERT_EQ(listing->ContainsPoint(Vector_2D(static_cast<double>(x), static_cast<double>(y))),
                          expected)
                    << "point (" << x << ", " << y << ") of a ring of " << ring.size() << " vertices";
            if (where != Where::OnBoundary) {
                ASSERT_EQ(turned->ContainsPoint(Turned(q, angle)), expected)
                    << "point (" << x << ", " << y << ") turned by " << angle;
            }
        }
}

TEST(ContainsPointRandom, RectilinearRingsMatchAnExactReference)
{
    std::mt19937 random(20261222);
    for (int i = 0; i < 60; ++i)
        CheckRing(RandomRectilinearRing(random), random);
}

TEST(ContainsPointRandom, FreeRingsMatchAnExactReference)
{
    std::mt19937 random(77);
    for (int i = 0; i < 60; ++i)
        CheckRing(RandomFreeRing(random), random);
}

TEST(ContainsPointRandom, ReferenceAgreesOnTheSquare)
{
    const LatticeRing square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(ReferenceLocate(square, {5, 5}), Where::Inside);
    EXPECT_EQ(ReferenceLocate(square, {5, 0}), Where::OnBoundary);
    EXPECT_EQ(ReferenceLocate(square, {-1, 5}), Where::Outside);
    EXPECT_EQ(ReferenceLocate(square, {11, 5}), Where::Outside);
}

}  // namespace
