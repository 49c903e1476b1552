#include "clipping/banded_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "clip_test_rings.h"

namespace clipora {
namespace {

using clip_testing::Ring;

std::vector<std::size_t> VisitedEdges(const BandedOutline& outline, double low, double high)
{
    std::vector<std::size_t> visited;
    outline.VisitEdgesNear(low, high, [&](std::size_t i) {
        visited.push_back(i);
        return true;
    });
    return visited;
}

// Whether the edge's y range comes within twice the tolerance of [low, high]: the
// widest reach of any test the walks make on the edges visited.
bool WithinReach(const BandedOutline& outline, std::size_t i, double low, double high)
{
    const double bottom = std::min(outline.Point(i).m_y, outline.Point(i + 1).m_y);
    const double top = std::max(outline.Point(i).m_y, outline.Point(i + 1).m_y);
    return bottom <= high + 2.0 * TOLERANCE_2D && top + 2.0 * TOLERANCE_2D >= low;
}

std::vector<std::size_t> VisitedEdges(const BandedOutline& outline, const Vector_2D& minCorner,
                                      const Vector_2D& maxCorner)
{
    std::vector<std::size_t> visited;
    outline.VisitEdgesNear(minCorner, maxCorner, [&](std::size_t i) {
        visited.push_back(i);
        return true;
    });
    return visited;
}

// Whether the edge's box comes within twice the tolerance of the box.
bool BoxWithinReach(const BandedOutline& outline, std::size_t i, const Vector_2D& minCorner,
                    const Vector_2D& maxCorner)
{
    const Vector_2D& p = outline.Point(i);
    const Vector_2D& q = outline.Point(i + 1);
    return WithinReach(outline, i, minCorner.m_y, maxCorner.m_y) &&
           std::min(p.m_x, q.m_x) <= maxCorner.m_x + 2.0 * TOLERANCE_2D &&
           std::max(p.m_x, q.m_x) + 2.0 * TOLERANCE_2D >= minCorner.m_x;
}

// Random rings with turned, level and tiny edges, queried at random levels and boxes
// and at ones a hair off the vertices: every edge in reach is visited, in ring order.
TEST(BandedOutlineTest, VisitsEveryEdgeInReachInRingOrder)
{
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> coordinate(-300.0, 900.0);
    std::uniform_int_distribution<int> vertexCount(1, 150);
    std::uniform_real_distribution<double> hair(-3.0 * TOLERANCE_2D, 3.0 * TOLERANCE_2D);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<Vector_2D> corners;
        const int count = vertexCount(random);
        for (int k = 0; k < count; ++k)
            corners.emplace_back(k % 7 == 0 && k > 0 ? corners.back().m_x : coordinate(random),
                                 k % 5 == 0 && k > 0 ? corners.back().m_y : coordinate(random));
        const auto polygon = Ring(corners);
        const BandedOutline outline(*polygon);
        ASSERT_EQ(outline.EdgeCount(), corners.size());
        for (int query = 0; query < 40; ++query) {
            const Vector_2D& corner = corners[static_cast<std::size_t>(query) % corners.size()];
            const double low = query % 2 == 0 ? coordinate(random) : corner.m_y + hair(random);
            const double high = query % 3 == 0 ? low : low + std::fabs(hair(random)) * 1e5;
            const std::vector<std::size_t> visited = VisitedEdges(outline, low, high);
            ASSERT_TRUE(std::is_sorted(visited.begin(), visited.end()));
            const double left = query % 2 == 0 ? coordinate(random) : corner.m_x + hair(random);
            const Vector_2D minCorner(left, low);
            const Vector_2D maxCorner(query % 5 == 0 ? left : left + std::fabs(hair(random)) * 1e6, high);
            const std::vector<std::size_t> inBox = VisitedEdges(outline, minCorner, maxCorner);
            ASSERT_TRUE(std::is_sorted(inBox.begin(), inBox.end()));
            for (std::size_t i = 0; i < outline.EdgeCount(); ++i) {
                if (WithinReach(outline, i, low, high)) {
                    ASSERT_TRUE(std::binary_search(visited.begin(), visited.end(), i))
                        << "trial " << trial << " edge " << i << " levels " << low << ".." << high;
                }
                if (BoxWithinReach(outline, i, minCorner, maxCorner)) {
                    ASSERT_TRUE(std::binary_search(inBox.begin(), inBox.end(), i))
                        << "trial " << trial << " edge " << i << " box from " << left << ", " << low;
                }
            }
        }
    }
}

// 64 edges over the levels 0 to 64 make bands one unit high. Edge 2 ends one and a
// half tolerances below the band at 11, and a level half a tolerance into that band
// still lies within its reach.
TEST(BandedOutlineTest, EdgeEndingJustShortOfABandIsVisitedFromIt)
{
    std::vector<Vector_2D> corners{{0, 0}, {0, 64}, {50, 10.2}, {50, 11.0 - 1.5 * TOLERANCE_2D}};
    while (corners.size() < 64)
        corners.emplace_back(50.0 + static_cast<double>(corners.size()), 32.0);
    const auto polygon = Ring(corners);
    const BandedOutline outline(*polygon);
    const double level = 11.0 + 0.4 * TOLERANCE_2D;
    const std::vector<std::size_t> visited = VisitedEdges(outline, level, level);
    EXPECT_TRUE(std::binary_search(visited.begin(), visited.end(), 2U));
    const std::vector<std::size_t> inBox =
        VisitedEdges(outline, Vector_2D(50.0, level), Vector_2D(50.0, level));
    EXPECT_TRUE(std::binary_search(inBox.begin(), inBox.end(), 2U));
}

TEST(BandedOutlineTest, LevelThatIsNotANumberVisitsEveryEdge)
{
    const auto polygon = Ring({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const BandedOutline outline(*polygon);
    EXPECT_EQ(VisitedEdges(outline, std::nan(""), std::nan("")), (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(BandedOutlineTest, EmptyRingHasNoEdges)
{
    const Polygon_2D empty;
    const BandedOutline outline(empty);
    EXPECT_EQ(outline.EdgeCount(), 0U);
    EXPECT_TRUE(VisitedEdges(outline, 0.0, 1.0).empty());
}

// An outline refilled in place, from a ring of more words of marks to one of fewer and
// to none, visits what one made afresh visits.
TEST(BandedOutlineTest, RefilledOutlineVisitsAsAFreshOne)
{
    std::vector<Vector_2D> many;
    for (int k = 0; k < 100; ++k)
        many.emplace_back(std::cos(k * 0.7) * 300.0, std::sin(k * 1.3) * 200.0 + k);
    const auto large = Ring(many);
    const auto small = Ring({{0, 0}, {40, 5}, {20, 30}});
    const Polygon_2D empty;
    BandedOutline outline;
    for (const Polygon_2D* polygon :
         std::vector<const Polygon_2D*>{large.get(), small.get(), &empty, large.get()}) {
        outline.Assign(*polygon);
        const BandedOutline fresh(*polygon);
        ASSERT_EQ(outline.EdgeCount(), fresh.EdgeCount());
        for (double level = -250.0; level < 350.0; level += 7.5) {
            ASSERT_EQ(VisitedEdges(outline, level, level), VisitedEdges(fresh, level, level)) << level;
            const Vector_2D minCorner(level / 2.0, level);
            const Vector_2D maxCorner(level / 2.0 + 30.0, level + 12.0);
            ASSERT_EQ(VisitedEdges(outline, minCorner, maxCorner), VisitedEdges(fresh, minCorner, maxCorner))
                << level;
        }
    }
}

}  // namespace
}  // namespace clipora
