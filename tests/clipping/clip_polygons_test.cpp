/*
 * Checks the clip of two polygons and the thinning of collinear vertices that the clip applies to
 * its input. The thinning is tested alone, first on a table of small rings and then against a
 * plain restarting pass on random ones. The clip tests go through the fixture's Clip, which
 * returns the result and leaves it at index 0 of g_sceneList, with the magenta outline at 1 and
 * the cyan one at 2. The inputs stay reachable as m_a and m_b, so tests can compare them with the
 * result or release them.
 */
#include "clipping/clip_polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "clip_test_rings.h"

namespace clipora {
namespace {

using clip_testing::Points;
using clip_testing::Ring;
using clip_testing::SameRing;

// The name becomes part of the test's name, so it must be unique in the table and hold only
// characters that GoogleTest accepts there.
struct CollinearCase {
    const char* name;
    Points ring;
    Points expected;
};

class RemoveCollinearVerticesTest : public ::testing::TestWithParam<CollinearCase> {};

TEST_P(RemoveCollinearVerticesTest, ThinsTheRing)
{
    const auto polygon = Ring(GetParam().ring);
    RemoveCollinearVertices(*polygon);
    EXPECT_TRUE(SameRing(polygon->m_vertices, GetParam().expected));
}

// In SpikeTip, (10, 10) and (10, 20) both lie straight above (10, 0), so each goes in turn and
// (10, 5) becomes the next corner. AllCollinearStopsAtTwo loses (1, 0), then (2, 0), and stops
// because two vertices are left.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoveCollinearVerticesTest,
    ::testing::Values(
        CollinearCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        CollinearCase{"MidEdgeVertex",
                      {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
                      {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        CollinearCase{"SpikeTip",
                      {{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 5}, {0, 10}},
                      {{0, 0}, {10, 0}, {10, 5}, {0, 10}}},
        CollinearCase{"AllCollinearStopsAtTwo", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
        CollinearCase{"TwoVerticesUntouched", {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pass as first written: after each removal the scan starts again at the head.
void RestartingCollinearPass(VertexRing& ring)
{
    // Every round but the last shortens the ring, so the loop ends. With fewer than three
    // vertices, i + 2 would wrap back to the vertex at i.
    for (bool removed = true; removed && ring.size() >= 3;) {
        removed = false;
        for (std::size_t i = 0; i < ring.size() && !removed; ++i) {
            const Vector_2D& v = *ring[i];
            const Vector_2D e1 = (*ring[(i + 1) % ring.size()] - v).Normalized();
            const Vector_2D e2 = (*ring[(i + 2) % ring.size()] - v).Normalized();
            // The cross product of unit vectors is the sine of the angle between them, so the test
            // does not depend on edge length. It is also near zero for opposite directions.
            if (std::fabs(Cross(e1, e2)) < TOLERANCE_2D) {
                // The middle vertex of the three goes, not the one at i. For the last i the index
                // wraps, so the head itself is erased.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>((i + 1) % ring.size()));
                removed = true;
            }
        }
    }
}

// Rings on a small lattice are full of straight runs, spikes and repeated points; the
// pass that resumes after a removal unlinks the same objects as the restarting one.
TEST(RemoveCollinearVerticesRandomTest, SameAsRestartingFromTheHead)
{
    std::mt19937 random(77);
    std::uniform_int_distribution<int> lattice(0, 4);
    std::uniform_int_distribution<int> vertexCount(3, 24);
    for (int trial = 0; trial < 2000; ++trial) {
        Points corners;
        for (int k = vertexCount(random); k > 0; --k)
            corners.emplace_back(lattice(random), lattice(random));
        const auto polygon = Ring(corners);
        // Taken before the call below, which edits the polygon's ring in place.
        VertexRing expected = polygon->m_vertices;
        RestartingCollinearPass(expected);
        RemoveCollinearVertices(*polygon);
        // The elements are compared as objects, not by coordinates, so dropping the wrong one of
        // two equal points fails too.
        ASSERT_EQ(polygon->m_vertices, expected) << "trial " << trial;
    }
}

class ClipPolygonsTest : public clip_testing::ClipSceneTest {};

TEST_F(ClipPolygonsTest, OverlappingSquaresGiveTheListedRings)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    EXPECT_TRUE(SameRing(result->m_vertices, {{10, 5}, {10, 10}, {5, 10}, {5, 5}}));
    EXPECT_TRUE(result->m_children.empty());
    EXPECT_EQ(result->m_lineColor, COLOR_MAGENTA);

    ASSERT_EQ(g_sceneList.size(), 3u);
    EXPECT_EQ(g_sceneList[0], result);
    const Polygon_2D& magenta = *g_sceneList[1];
    EXPECT_EQ(g_pDriftMagenta, &magenta);
    EXPECT_TRUE(magenta.m_vertices.empty());
    ASSERT_EQ(magenta.m_children.size(), 1u);
    // The stretch of A's boundary that lies inside B, left open.
    EXPECT_TRUE(SameRing(magenta.m_children[0]->m_vertices, {{10, 5}, {10, 10}, {5, 10}}));
    EXPECT_EQ(magenta.m_fillStyle, FILL_OUTLINE_ONLY);
    EXPECT_EQ(magenta.m_lineColor, COLOR_MAGENTA);
    EXPECT_DOUBLE_EQ(magenta.m_velocity.m_x, -100.0 / 30.0);
    EXPECT_DOUBLE_EQ(magenta.m_velocity.m_y, 100.0 / 30.0);

    const Polygon_2D& cyan = *g_sceneList[2];
    EXPECT_EQ(g_pDriftCyan, &cyan);
    ASSERT_EQ(cyan.m_children.size(), 2u);
    // B's boundary inside A runs (5, 10), (5, 5), (10, 5), but B's ring starts at (5, 5), so the
    // stretch arrives as two pieces cut there.
    EXPECT_TRUE(SameRing(cyan.m_children[0]->m_vertices, {{5, 5}, {10, 5}}));
    EXPECT_TRUE(SameRing(cyan.m_children[1]->m_vertices, {{5, 10}, {5, 5}}));
    EXPECT_EQ(cyan.m_lineColor, COLOR_CYAN);
    EXPECT_EQ(cyan.m_children[0]->m_lineColor, COLOR_CYAN);
    EXPECT_EQ(cyan.m_fillStyle, FILL_OUTLINE_ONLY);
    EXPECT_DOUBLE_EQ(cyan.m_velocity.m_x, 100.0 / 30.0);
    EXPECT_DOUBLE_EQ(cyan.m_velocity.m_y, -100.0 / 30.0);
    // The turn point is thirty times the magenta velocity; the cyan velocity is the exact
    // opposite.
    EXPECT_DOUBLE_EQ(g_vecTurnPoint.m_x, -100.0);
    EXPECT_DOUBLE_EQ(g_vecTurnPoint.m_y, 100.0);
}

TEST_F(ClipPolygonsTest, DisjointInputsGiveThreeEmptyPolygons)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{20, 0}, {30, 0}, {30, 10}, {20, 10}});
    // The scene keeps its three entries even when nothing overlaps, so the indices and drift
    // pointers still hold.
    ASSERT_EQ(g_sceneList.size(), 3u);
    for (const auto& polygon : g_sceneList) {
        EXPECT_TRUE(polygon->m_vertices.empty());
        EXPECT_TRUE(polygon->m_children.empty());
    }
    EXPECT_EQ(g_pDriftMagenta, g_sceneList[1].get());
    EXPECT_EQ(g_pDriftCyan, g_sceneList[2].get());
}

TEST_F(ClipPolygonsTest, AInsideBGivesAsOwnRing)
{
    const auto result = Clip({{2, 2}, {8, 2}, {8, 8}, {2, 8}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Without crossings the result takes over A's vertex objects themselves.
    EXPECT_EQ(result->m_vertices, m_a->m_vertices);
    EXPECT_TRUE(result->m_children.empty());
    // All of A's outline lies inside B and none of B's inside A, so only magenta gets a piece.
    ASSERT_EQ(g_sceneList[1]->m_children.size(), 1u);
    EXPECT_TRUE(SameRing(g_sceneList[1]->m_children[0]->m_vertices, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}));
    EXPECT_TRUE(g_sceneList[2]->m_children.empty());
}

TEST_F(ClipPolygonsTest, BInsideAGivesBsOwnRing)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {8, 2}, {8, 8}, {2, 8}});
    EXPECT_EQ(result->m_vertices, m_b->m_vertices);
    EXPECT_TRUE(g_sceneList[1]->m_children.empty());
    ASSERT_EQ(g_sceneList[2]->m_children.size(), 1u);
    EXPECT_TRUE(SameRing(g_sceneList[2]->m_children[0]->m_vertices, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}));
}

TEST_F(ClipPolygonsTest, SecondPieceStaysAChild)
{
    // A is a U whose notch spans x from 10 to 20 above y = 5. The band from y = 7 cuts off the
    // tops of both arms, giving two separate pieces.
    const auto result = Clip({{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}},
                             {{-5, 7}, {35, 7}, {35, 12}, {-5, 12}});
    EXPECT_TRUE(SameRing(result->m_vertices, {{30, 7}, {30, 10}, {20, 10}, {20, 7}}));
    ASSERT_EQ(result->m_children.size(), 1u);
    const Polygon_2D& second = *result->m_children[0];
    EXPECT_TRUE(SameRing(second.m_vertices, {{10, 7}, {10, 10}, {0, 10}, {0, 7}}));
    EXPECT_EQ(second.m_fillStyle, FILL_SOLID);
    EXPECT_EQ(second.m_fillColor, COLOR_YELLOW);
    EXPECT_EQ(second.m_lineWidth, 3);
    EXPECT_EQ(second.m_lineColor, COLOR_MAGENTA);
}

TEST_F(ClipPolygonsTest, VertexInTheMiddleOfAnEdgeGoesBeforeTheWalks)
{
    Clip({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}});
    // The input itself is thinned: (5, 0) is gone from A after the clip.
    EXPECT_TRUE(SameRing(m_a->m_vertices, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST_F(ClipPolygonsTest, PolygonAgainstItselfGivesItsOwnOutline)
{
    // Every edge coincides with its twin, and the inner corner at (1, 1) makes the shape concave;
    // the outline must still come out once.
    const Points l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const auto result = Clip(l, l);
    EXPECT_TRUE(SameRing(result->m_vertices, l));
    EXPECT_TRUE(result->m_children.empty());
}

TEST_F(ClipPolygonsTest, OutputOutlivesTheInputs)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    // The expected rings include corners of both inputs, such as (10, 10) from A and (5, 5) from
    // B, so the output must keep its vertices alive by itself.
    m_a.reset();
    m_b.reset();
    EXPECT_TRUE(SameRing(result->m_vertices, {{10, 5}, {10, 10}, {5, 10}, {5, 5}}));
    EXPECT_TRUE(SameRing(g_sceneList[2]->m_children[0]->m_vertices, {{5, 5}, {10, 5}}));
}

}  // namespace
}  // namespace clipora
