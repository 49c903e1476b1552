#include "control/clip_polygons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "clip_test_rings.h"

namespace clipora {
namespace {

using clip_testing::Points;
using clip_testing::PointsOf;
using clip_testing::Ring;
using clip_testing::SameRing;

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

// Whether every point strictly between indices from and to (cyclically) lies on the line
// through those two, or those two are one point: on a lattice, exactly.
bool AllOnTheLine(const Points& ring, std::size_t from, std::size_t to)
{
    for (std::size_t k = (from + 1) % ring.size(); k != to; k = (k + 1) % ring.size())
        if (Distance(ring[from], ring[to]) > 0.0 && Cross(ring[to] - ring[from], ring[k] - ring[from]) != 0.0)
            return false;
    return true;
}

double TwiceSignedArea(const Points& ring)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        twice += Cross(ring[i], ring[(i + 1) % ring.size()]);
    return twice;
}

// Rings on a small lattice are full of straight runs, spikes and repeated points. What
// goes takes no area with it (a point on a straight run, the tip of a spike, a repeat),
// and every kept vertex of three or more is needed: one of the points from its kept
// neighbour before it to the one after it lies off their line.
TEST(RemoveCollinearVerticesRandomTest, MovesTheRingByLessThanTheTolerance)
{
    std::mt19937 random(77);
    std::uniform_int_distribution<int> lattice(0, 4);
    std::uniform_int_distribution<int> vertexCount(3, 24);
    for (int trial = 0; trial < 2000; ++trial) {
        Points corners;
        for (int k = vertexCount(random); k > 0; --k)
            corners.emplace_back(lattice(random), lattice(random));
        const auto polygon = Ring(corners);
        const VertexRing before = polygon->m_vertices;
        RemoveCollinearVertices(*polygon);
        const VertexRing& after = polygon->m_vertices;
        ASSERT_FALSE(after.empty()) << "trial " << trial;
        std::vector<std::size_t> kept;
        for (const VertexPtr& vertex : after) {
            const auto at = std::find(before.begin(), before.end(), vertex);
            ASSERT_NE(at, before.end()) << "trial " << trial;
            kept.push_back(static_cast<std::size_t>(at - before.begin()));
        }
        ASSERT_TRUE(std::is_sorted(kept.begin(), kept.end())) << "trial " << trial;
        if (after.size() >= 3) {
            ASSERT_EQ(TwiceSignedArea(PointsOf(after)), TwiceSignedArea(corners)) << "trial " << trial;
        }
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const std::size_t next = kept[(k + 1) % kept.size()];
            if (kept.size() >= 3) {
                ASSERT_FALSE(AllOnTheLine(corners, kept[(k + kept.size() - 1) % kept.size()], next))
                    << "trial " << trial << " kept " << k;
            }
        }
    }
}

class ClipPolygonsTest : public clip_testing::ClipSceneTest {};

TEST_F(ClipPolygonsTest, OverlappingSquaresGiveTheListedRings)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    EXPECT_TRUE(SameRing(result->m_vertices, {{10, 5}, {10, 10}, {5, 10}, {5, 5}}));
    EXPECT_TRUE(result->m_children.empty());
    EXPECT_EQ(result->m_lineColor, COLOR_MAGENTA);

    ASSERT_NE(m_clipped.magenta, nullptr);
    ASSERT_NE(m_clipped.cyan, nullptr);
    EXPECT_EQ(m_clipped.result, result);
    const Polygon_2D& magenta = *m_clipped.magenta;
    EXPECT_TRUE(magenta.m_vertices.empty());
    ASSERT_EQ(magenta.m_children.size(), 1u);
    EXPECT_TRUE(SameRing(magenta.m_children[0]->m_vertices, {{10, 5}, {10, 10}, {5, 10}}));
    EXPECT_EQ(magenta.m_fillStyle, FILL_OUTLINE_ONLY);
    EXPECT_EQ(magenta.m_lineColor, COLOR_MAGENTA);
    EXPECT_DOUBLE_EQ(magenta.m_velocity.m_x, -100.0 / 30.0);
    EXPECT_DOUBLE_EQ(magenta.m_velocity.m_y, 100.0 / 30.0);

    const Polygon_2D& cyan = *m_clipped.cyan;
    // b's chain runs across b's first point: one chain.
    ASSERT_EQ(cyan.m_children.size(), 1u);
    EXPECT_TRUE(SameRing(cyan.m_children[0]->m_vertices, {{5, 10}, {5, 5}, {10, 5}}));
    EXPECT_EQ(cyan.m_lineColor, COLOR_CYAN);
    EXPECT_EQ(cyan.m_children[0]->m_lineColor, COLOR_CYAN);
    EXPECT_EQ(cyan.m_fillStyle, FILL_OUTLINE_ONLY);
    EXPECT_DOUBLE_EQ(cyan.m_velocity.m_x, 100.0 / 30.0);
    EXPECT_DOUBLE_EQ(cyan.m_velocity.m_y, -100.0 / 30.0);
    // Magenta heads for the far point first.
    EXPECT_DOUBLE_EQ(DRIFT_MAGENTA.m_x, -100.0);
    EXPECT_DOUBLE_EQ(DRIFT_MAGENTA.m_y, 100.0);
}

// Each chain of both outlines is an open polyline of width 3 in its outline's colour.
TEST_F(ClipPolygonsTest, ChainsAreOpenPolylinesOfWidthThreeInTheirOutlinesColour)
{
    Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    for (const auto& outline : {m_clipped.magenta, m_clipped.cyan})
        for (const auto& chain : outline->m_children) {
            EXPECT_EQ(chain->m_lineWidth, 3);
            EXPECT_EQ(chain->m_fillStyle, FILL_OUTLINE_ONLY);
            EXPECT_EQ(chain->m_lineColor, outline->m_lineColor);
        }
}

// Inputs with no area in common give three empty polygons, none of them null: disjoint
// squares, and a ring smaller than the tolerance, which the cleaning leaves a point or a
// segment and so encloses nothing.
TEST_F(ClipPolygonsTest, NothingInCommonGivesThreeEmptyPolygons)
{
    const Points square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::pair<const char*, Points> others[] = {
        {"disjoint square", {{20, 0}, {30, 0}, {30, 10}, {20, 10}}},
        {"ring under the tolerance", {{2, 2}, {2 + 4e-6, 2}, {2, 2 + 4e-6}}},
    };
    for (const auto& [name, other] : others) {
        SCOPED_TRACE(name);
        const auto result = Clip(other, square);
        EXPECT_EQ(m_clipped.result, result);
        for (const auto& polygon : {m_clipped.result, m_clipped.magenta, m_clipped.cyan}) {
            ASSERT_NE(polygon, nullptr);
            EXPECT_TRUE(polygon->m_vertices.empty());
            EXPECT_TRUE(polygon->m_children.empty());
        }
    }
}

TEST_F(ClipPolygonsTest, AInsideBGivesAsOwnRing)
{
    const auto result = Clip({{2, 2}, {8, 2}, {8, 8}, {2, 8}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(result->m_vertices, m_a->m_vertices);
    EXPECT_TRUE(result->m_children.empty());
    // a's whole boundary drifts as a closed ring: all four sides, back to its first point.
    ASSERT_EQ(m_clipped.magenta->m_children.size(), 1u);
    VertexRing outline = m_clipped.magenta->m_children[0]->m_vertices;
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(outline.front()->m_x, outline.back()->m_x);
    EXPECT_EQ(outline.front()->m_y, outline.back()->m_y);
    outline.pop_back();
    EXPECT_TRUE(SameRing(outline, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}));
    EXPECT_TRUE(m_clipped.cyan->m_children.empty());
}

TEST_F(ClipPolygonsTest, BInsideAGivesBsOwnRing)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{2, 2}, {8, 2}, {8, 8}, {2, 8}});
    EXPECT_EQ(result->m_vertices, m_b->m_vertices);
    EXPECT_TRUE(m_clipped.magenta->m_children.empty());
    ASSERT_EQ(m_clipped.cyan->m_children.size(), 1u);
    VertexRing outline = m_clipped.cyan->m_children[0]->m_vertices;
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(outline.front()->m_x, outline.back()->m_x);
    EXPECT_EQ(outline.front()->m_y, outline.back()->m_y);
    outline.pop_back();
    EXPECT_TRUE(SameRing(outline, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}));
}

TEST_F(ClipPolygonsTest, SecondPieceStaysAChild)
{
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
    EXPECT_TRUE(SameRing(m_a->m_vertices, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST_F(ClipPolygonsTest, PolygonAgainstItselfGivesItsOwnOutline)
{
    const Points l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const auto result = Clip(l, l);
    EXPECT_TRUE(SameRing(result->m_vertices, l));
    EXPECT_TRUE(result->m_children.empty());
}

TEST_F(ClipPolygonsTest, OutputOutlivesTheInputs)
{
    const auto result = Clip({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    m_a.reset();
    m_b.reset();
    EXPECT_TRUE(SameRing(result->m_vertices, {{10, 5}, {10, 10}, {5, 10}, {5, 5}}));
    EXPECT_TRUE(SameRing(m_clipped.cyan->m_children[0]->m_vertices, {{5, 10}, {5, 5}, {10, 5}}));
}

}  // namespace
}  // namespace clipora
