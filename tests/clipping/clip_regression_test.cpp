// Faults of the clip as first built, each with the smallest polygon pair that shows it.

#include <gtest/gtest.h>

#include <cmath>

#include "clip_test_rings.h"
#include "clipping/edge_crossings.h"

namespace clipora {
namespace {

using clip_testing::Points;
using clip_testing::Ring;
using clip_testing::SamePoints;
using clip_testing::SameRing;

double Area(const VertexRing& ring)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        twice += Cross(*ring[i], *ring[(i + 1) % ring.size()]);
    return std::fabs(twice) * 0.5;
}

class ClipRegressionTest : public clip_testing::ClipSceneTest {
protected:
    static double TotalArea(const Polygon_2D& result)
    {
        double area = Area(result.m_vertices);
        for (const auto& piece : result.m_children)
            area += Area(piece->m_vertices);
        return area;
    }
};

// Edges 2e-5 apart at an angle of 1e-6 rad looked like one line by the angle of their
// unit vectors, so their crossing was skipped as an overlap.
TEST_F(ClipRegressionTest, NearlyParallelEdgesKeepTheirCrossing)
{
    EXPECT_EQ(SegmentsOverlap({0, 0}, {100, 0}, {0, -5e-5}, {100, 5e-5}), 0);
    EXPECT_EQ(SegmentsOverlap({0, 0}, {100, 0}, {0, 2e-5}, {100, 2e-5}), 0);
    const auto sliver = Ring({{0, -5e-5}, {100, 5e-5}, {100, 10}, {0, 10}});
    Points out;
    EdgeCrossings(*sliver, {0, 0}, {100, 0}, out);
    EXPECT_TRUE(SamePoints(out, {{0, 0}, {50, 0}}));
}

// The neighbouring edge met the walked edge exactly at its own far end, which the
// bounds test takes without tolerance, and rounding put it 1e-9 outside: the shared
// stretch lost its first end.
TEST_F(ClipRegressionTest, SharedStretchKeepsBothEnds)
{
    const auto square = Ring({{5, 1e-9}, {15, 0}, {15, 5}, {5, 5}});
    Points out;
    EdgeCrossings(*square, {0, 0}, {20, 0}, out);
    EXPECT_TRUE(SamePoints(out, {{5, 1e-9}, {15, 0}}));
    const auto result = Clip({{0, 0}, {20, 0}, {20, 10}, {0, 10}}, {{5, 1e-9}, {15, 0}, {15, 5}, {5, 5}});
    EXPECT_NEAR(TotalArea(*result), 50.0, 1e-6);
}

// A stretch along the other boundary was collected by both walks, so the shared edge
// entered the result twice and the pieces did not close.
TEST_F(ClipRegressionTest, SharedEdgeEntersTheResultOnce)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 0}, {15, 0}, {15, 10}, {5, 10}});
    EXPECT_TRUE(SameRing(result->m_vertices, {{5, 0}, {10, 0}, {10, 10}, {5, 10}}));
    EXPECT_TRUE(result->m_children.empty());
    // The drifting outlines still make up the result's outline together.
    ASSERT_EQ(g_sceneList[1]->m_children.size(), 1u);
    EXPECT_TRUE(SameRing(g_sceneList[1]->m_children[0]->m_vertices, {{5, 0}, {10, 0}, {10, 10}, {5, 10}}));
    ASSERT_EQ(g_sceneList[2]->m_children.size(), 1u);
    EXPECT_TRUE(SameRing(g_sceneList[2]->m_children[0]->m_vertices, {{5, 10}, {5, 0}}));
}

// Where the interiors lie on opposite sides of a shared edge the polygons only touch.
TEST_F(ClipRegressionTest, PolygonsThatOnlyTouchGiveNothing)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 0}, {20, 0}, {20, 10}, {10, 10}});
    EXPECT_TRUE(result->m_vertices.empty());
    EXPECT_TRUE(result->m_children.empty());
}

// Two pieces touching at a corner both boundaries turn at: the joined ring came back
// to that corner, the guarded append dropped it, and one ring cut across both pieces.
TEST_F(ClipRegressionTest, PiecesTouchingAtACornerStayApart)
{
    const auto result = Clip({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
                             {{2, 2}, {0, 2}, {0, 1}, {1, 1}, {1, 0}, {2, 0}});
    ASSERT_EQ(result->m_children.size(), 1u);
    EXPECT_NEAR(Area(result->m_vertices), 1.0, 1e-12);
    EXPECT_NEAR(Area(result->m_children[0]->m_vertices), 1.0, 1e-12);
}

}  // namespace
}  // namespace clipora
