/*
 * Checks which pixels ForEachSpan reports by collecting the spans of small polygons into a set and
 * probing it. The tests go through Covered, which turns half-open spans, x0 included and x1 not,
 * into single pixels and fails the running test if one arrives twice. The shapes are simple enough
 * for the expected pixels to be counted by hand.
 */
#include <gtest/gtest.h>

#include <QPointF>
#include <QRect>

#include <set>
#include <utility>
#include <vector>

#include "view/polygon_spans.h"

namespace clipora::testing {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Covered(const std::vector<QPointF>& polygon, QRect bounds = QRect(-50, -50, 300, 300))
{
    Pixels pixels;
    ForEachSpan(polygon, bounds, [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            EXPECT_TRUE(pixels.insert({x, y}).second) << "pixel twice";
    });
    return pixels;
}

TEST(PolygonSpans, ASquareCoversItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    const Pixels pixels = Covered({{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    EXPECT_EQ(pixels.size(), 100u);
    EXPECT_TRUE(pixels.count({10, 10}));
    EXPECT_TRUE(pixels.count({19, 19}));
    EXPECT_FALSE(pixels.count({20, 15}));
    EXPECT_FALSE(pixels.count({15, 20}));
}

TEST(PolygonSpans, TheRingsTurningSenseDoesNotMatter)
{
    EXPECT_EQ(Covered({{10, 10}, {60, 15}, {30, 50}}), Covered({{30, 50}, {60, 15}, {10, 10}}));
}

TEST(PolygonSpans, PolygonsSharingAnEdgeNeverCoverThePixelTwice)
{
    const Pixels left = Covered({{0, 0}, {37.5, 0}, {12.25, 40}, {0, 40}});
    const Pixels right = Covered({{37.5, 0}, {80, 0}, {80, 40}, {12.25, 40}});
    for (const auto& p : left)
        EXPECT_FALSE(right.count(p)) << p.first << ", " << p.second;
    // Disjoint sets could still leave a gap along the slanted edge; a sum of 3200, the whole 80 by
    // 40 rectangle, rules that out.
    EXPECT_EQ(left.size() + right.size(), 80u * 40u);
}

// A ring that winds twice round its inner part leaves that part out.
TEST(PolygonSpans, TheEvenOddRuleLeavesADoublyWoundPartOut)
{
    // A ray from (15, 15) to the right crosses the edges at x = 20 and x = 30, an even count, so
    // the pixel is out; from (5, 5) it crosses x = 30 alone.
    const Pixels pixels =
        Covered({{0, 0}, {30, 0}, {30, 30}, {10, 30}, {10, 10}, {20, 10}, {20, 20}, {0, 20}});
    EXPECT_TRUE(pixels.count({5, 5}));
    EXPECT_FALSE(pixels.count({15, 15}));
    EXPECT_TRUE(pixels.count({25, 25}));
}

TEST(PolygonSpans, SpansStayWithinTheBounds)
{
    const Pixels pixels = Covered({{-100, -100}, {500, -100}, {500, 500}, {-100, 500}}, QRect(0, 0, 8, 4));
    EXPECT_EQ(pixels.size(), 32u);
    EXPECT_TRUE(pixels.count({7, 3}));
}

TEST(PolygonSpans, FewerThanThreePointsCoverNothing)
{
    EXPECT_TRUE(Covered({}).empty());
    EXPECT_TRUE(Covered({{1, 1}, {40, 40}}).empty());
}

}  // namespace
}  // namespace clipora::testing
