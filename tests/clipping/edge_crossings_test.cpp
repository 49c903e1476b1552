/*
 * Checks edge intersection from the single pair up to the whole ring. IntersectSegments is asked
 * whether two segments meet at a point and where, and SegmentsOverlap whether they share a stretch
 * of a line. EdgeCrossings then runs one edge against a ring and fills a list with the meeting
 * points, ordered from the edge's start to its end. The pairwise cases are tables, while the ring
 * cases are separate tests of order, duplicates and reuse of the list.
 */
#include "clipping/edge_crossings.h"

#include <gtest/gtest.h>

#include "clip_test_rings.h"

namespace clipora {
namespace {

using clip_testing::Points;
using clip_testing::Ring;
using clip_testing::SamePoints;

struct SegmentCase {
    const char* name;
    Vector_2D p1, p2, p3, p4;
    int meets;
    Vector_2D at;  // checked only when they meet
};

class IntersectSegmentsTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(IntersectSegmentsTest, MeetsWhereExpected)
{
    const SegmentCase& c = GetParam();
    double x = 0.0;
    double y = 0.0;
    const int meets = IntersectSegments(c.p1.m_x, c.p1.m_y, c.p2.m_x, c.p2.m_y, c.p3.m_x, c.p3.m_y, c.p4.m_x,
                                        c.p4.m_y, x, y);
    // A wrong count ends the test here, so x and y are compared only after a reported meeting.
    ASSERT_EQ(meets, c.meets);
    if (meets == 1) {
        EXPECT_TRUE(SamePoints({Vector_2D(x, y)}, {c.at}));
    }
}

constexpr double TINY = 1e-9;

// The two rows using TINY pin an asymmetry: a meeting 1e-9 past p2 is refused, while one 1e-9
// before p1 is accepted and lies on the extended line. In MissesBeyondBoth the lines y = x and y =
// 3 - x meet at (1.5, 1.5), outside both segments.
INSTANTIATE_TEST_SUITE_P(
    Table, IntersectSegmentsTest,
    ::testing::Values(
        SegmentCase{"Diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, {1, 1}},
        SegmentCase{"Parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, 0, {}},
        SegmentCase{"VerticalMeetsLevel", {5, 0}, {5, 10}, {0, 4}, {10, 4}, 1, {5, 4}},
        // The second endpoint has no tolerance once the coordinate is far from the first.
        SegmentCase{"BeyondSecondEndpoint", {0, 0}, {10, 10}, {10 + TINY, 0}, {10 + TINY, 20}, 0, {}},
        // Near the first endpoint no range test is made at all.
        SegmentCase{"BeyondFirstEndpoint", {0, 0}, {10, 10}, {-TINY, -20}, {-TINY, 20}, 1, {-TINY, -TINY}},
        SegmentCase{"MissesBeyondBoth", {0, 0}, {1, 1}, {3, 0}, {4, -1}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverlapCase {
    const char* name;
    Vector_2D v, n, w, w2;
    int overlaps;
};

class SegmentsOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(SegmentsOverlapTest, JudgesSharedStretch)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(SegmentsOverlap(c.v, c.n, c.w, c.w2), c.overlaps);
}

// Overlap needs length: PartlyShared has x = 5 to 10 in common, TouchEndToEnd just the point (10,
// 0). Contained also runs its inner segment backwards, so direction must not matter.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentsOverlapTest,
    ::testing::Values(OverlapCase{"SameSegment", {0, 0}, {10, 0}, {0, 0}, {10, 0}, 1},
                      OverlapCase{"SameSegmentReversed", {0, 0}, {10, 0}, {10, 0}, {0, 0}, 1},
                      OverlapCase{"PartlyShared", {0, 0}, {10, 0}, {5, 0}, {15, 0}, 1},
                      OverlapCase{"Contained", {0, 0}, {10, 0}, {3, 0}, {2, 0}, 1},
                      OverlapCase{"TouchEndToEnd", {0, 0}, {10, 0}, {10, 0}, {20, 0}, 0},
                      OverlapCase{"ApartOnOneLine", {0, 0}, {10, 0}, {11, 0}, {20, 0}, 0},
                      OverlapCase{"ParallelLines", {0, 0}, {10, 0}, {0, 1}, {10, 1}, 0},
                      OverlapCase{"Crossing", {0, 0}, {10, 0}, {5, -5}, {5, 5}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EdgeCrossingsTest, CollinearSegmentsTouchingEndToEndGiveNoEntry)
{
    double x = 0.0;
    double y = 0.0;
    EXPECT_EQ(IntersectSegments(0, 0, 10, 0, 10, 0, 20, 0, x, y), 0);
}

// Two ring edges end at (10, 5), so both can report it, yet the list must hold it once.
TEST(EdgeCrossingsTest, EdgeThroughAVertexListsItOnce)
{
    const auto other = Ring({{10, 5}, {15, 0}, {15, 10}});
    Points out;
    EdgeCrossings(*other, {0, 5}, {20, 5}, out);
    EXPECT_TRUE(SamePoints(out, {{10, 5}, {15, 5}}));
}

TEST(EdgeCrossingsTest, FourCrossingsRunFromStartToEnd)
{
    // Walked in its own order, the comb meets y = 5 at x = 30, 25, 15, 10, so the first call
    // passes only if the points are sorted along the edge.
    const auto comb = Ring({{10, 0}, {30, 0}, {30, 10}, {25, 10}, {25, 3}, {15, 3}, {15, 10}, {10, 10}});
    Points out;
    EdgeCrossings(*comb, {0, 5}, {40, 5}, out);
    EXPECT_TRUE(SamePoints(out, {{10, 5}, {15, 5}, {25, 5}, {30, 5}}));
    EdgeCrossings(*comb, {40, 5}, {0, 5}, out);
    EXPECT_TRUE(SamePoints(out, {{30, 5}, {25, 5}, {15, 5}, {10, 5}}));
}

TEST(EdgeCrossingsTest, EdgeShorterThanToleranceContributesNothing)
{
    // Both ring edges are 2e-6 long and straddle the tested edge at (5, 0), so just their length
    // keeps them out.
    const auto sliver = Ring({{5, -1e-6}, {5, 1e-6}});
    Points out;
    EdgeCrossings(*sliver, {0, 0}, {10, 0}, out);
    EXPECT_TRUE(out.empty());
}

TEST(EdgeCrossingsTest, NeighbourOfASharedStretchStillCrossesAtItsEnd)
{
    // The bottom side lies along the edge; the upright sides supply its two ends.
    const auto square = Ring({{5, 0}, {15, 0}, {15, 5}, {5, 5}});
    Points out;
    EdgeCrossings(*square, {0, 0}, {20, 0}, out);
    EXPECT_TRUE(SamePoints(out, {{5, 0}, {15, 0}}));
}

TEST(EdgeCrossingsTest, EmptiesTheListFirst)
{
    // The edge stops at x = 10, inside the square, so the side at x = 15 adds nothing.
    const auto square = Ring({{5, -5}, {15, -5}, {15, 5}, {5, 5}});
    Points out{{99, 99}};
    EdgeCrossings(*square, {0, 0}, {10, 0}, out);
    EXPECT_TRUE(SamePoints(out, {{5, 0}}));
}

}  // namespace
}  // namespace clipora
