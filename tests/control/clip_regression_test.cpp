// Faults of the clip as first built, each with the smallest polygon pair that shows it.

#include <gtest/gtest.h>

#include <cmath>

#include "clip_test_rings.h"
#include "geometry/segment_distance.h"

namespace clipora {
namespace {

using clip_testing::Points;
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

// The neighbouring edge met the walked edge exactly at its own far end, which the
// bounds test takes without tolerance, and rounding put it 1e-9 outside: the shared
// stretch lost its first end.
TEST_F(ClipRegressionTest, SharedStretchKeepsBothEnds)
{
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
    ASSERT_EQ(m_clipped.magenta->m_children.size(), 1u);
    EXPECT_TRUE(SameRing(m_clipped.magenta->m_children[0]->m_vertices, {{5, 0}, {10, 0}, {10, 10}, {5, 10}}));
    ASSERT_EQ(m_clipped.cyan->m_children.size(), 1u);
    EXPECT_TRUE(SameRing(m_clipped.cyan->m_children[0]->m_vertices, {{5, 10}, {5, 0}}));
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

// A scene whose start angles are 75 steps apart: corners of the two polygons that
// would coincide lie one to three tolerances apart, so the walks see one corner as
// two points. A chain that ended at one of them found no chain starting there and
// was closed straight across the piece.
TEST_F(ClipRegressionTest, CornerSeenAsTwoPointsStillJoins)
{
    const Points red{{448.27660025071447, 294.53244382534746}, {857.4675561746526, 320.27660025071447},
                     {852.31872488957913, 402.11479143550207}, {524.96596015042871, 381.51946629520847},
                     {519.81712886535524, 463.35765747999608}, {847.16989360450577, 483.95298262028967},
                     {831.72339974928559, 729.4675561746526},  {749.88520856449793, 724.31872488957913},
                     {760.18287113464476, 560.64234252000392}, {678.3446799498571, 555.49351123493057},
                     {668.04701737971027, 719.16989360450577}, {422.53244382534746, 703.72339974928559},
                     {427.68127511042087, 621.88520856449793}, {591.35765747999608, 632.18287113464476},
                     {596.50648876506943, 550.3446799498571},  {432.83010639549423, 540.04701737971027}};
    const Points blue{{857.4675715862777, 320.27661773177704},  {842.02105799544483, 565.7911900444775},
                      {678.34467645364464, 555.49351431725552}, {673.19583859003365, 637.33170508815567},
                      {836.87222013183396, 647.62938081537754}, {831.72338226822296, 729.4675715862777},
                      {422.53242841372224, 703.72338226822296}, {427.68126627733318, 621.88519149732281},
                      {591.35764781913349, 632.18286722454468}, {596.50648568274448, 550.34467645364464},
                      {432.83010414094417, 540.04700072642265}, {448.27661773177704, 294.53242841372224},
                      {693.7911900444775, 309.97894200455511},  {688.64235218086651, 391.81713277545526},
                      {524.9659706390662, 381.51945704823333},  {519.81713277545532, 463.35764781913349},
                      {765.33170508815567, 478.80416140996635}, {775.62938081537754, 315.12777986816604}};
    const auto result = Clip(red, blue);
    // The exact intersection: three pieces of 100859.9909 in all.
    EXPECT_EQ(result->m_children.size(), 2u);
    EXPECT_NEAR(TotalArea(*result), 100859.9909, 0.03);
}

// A corner of one polygon a little over a tolerance inside the other's edge, its next
// edge at right angles to that edge: the bounds test, tolerant by a tolerance in each
// coordinate at the edge's start, let in the crossing behind the corner, farther from
// it than Coincide reaches, and the walk went back to it and on again, a spike.
TEST_F(ClipRegressionTest, CrossingBehindTheCornerMakesNoSpike)
{
    const double inset = 9.2e-6;  // the corner lies 1.3e-5 from the edge
    const Points red{{0, 8}, {inset, inset}, {5, 5}};
    const auto result = Clip(red, {{-10, 10}, {10, -10}, {10, 10}});
    EXPECT_TRUE(SameRing(result->m_vertices, red));
    EXPECT_TRUE(result->m_children.empty());
    // The magenta chains go through the corner itself and nowhere behind it.
    ASSERT_EQ(m_clipped.magenta->m_children.size(), 1u);
    for (const VertexPtr& vertex : m_clipped.magenta->m_children[0]->m_vertices)
        EXPECT_GT(vertex->m_x + vertex->m_y, 1e-5);
}

// A corner 2e-5 outside a long edge of the other polygon, with its next edge running
// back to that edge at a tiny angle: the stretch's midpoint lies within the tolerance,
// so one walk kept it as shared while the other did not. The join dropped the corner
// as a spike, but the magenta copy, taken before joining, still showed it off the
// result's boundary.
TEST_F(ClipRegressionTest, CornerJustOutsideAnEdgeLeavesNoStrayOutlinePoint)
{
    const Points red{{20, -50}, {50, -50}, {50, -1.98e-5}, {100, 0}, {100, 50}, {20, 50}};
    const auto result = Clip(red, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    EXPECT_NEAR(TotalArea(*result), 4000.0, 1e-3);
    const auto distanceToResult = [&result](const Vector_2D& p) {
        double nearest = FAR_2D;
        const auto widen = [&](const VertexRing& ring) {
            for (std::size_t k = 0; k < ring.size(); ++k)
                nearest = std::min(nearest, DistanceToSegment(p, *ring[k], *ring[(k + 1) % ring.size()]));
        };
        widen(result->m_vertices);
        for (const auto& piece : result->m_children)
            widen(piece->m_vertices);
        return nearest;
    };
    for (const std::size_t outline : {1u, 2u})
        for (const auto& chain : (outline == 1 ? m_clipped.magenta : m_clipped.cyan)->m_children)
            for (const VertexPtr& vertex : chain->m_vertices)
                EXPECT_LT(distanceToResult(*vertex), TOLERANCE_2D)
                    << "outline " << outline << " vertex (" << vertex->m_x << ", " << vertex->m_y << ")";
}

// Two notches, one corner nested a hair inside the other's: the inner notch's edges
// converge on the outer's from 2.75e-5 and 1.65e-5 to 5.5e-6. One walk judged its own
// stretches outside, the other took the chord to the inner corner for a stretch along
// the first's boundary, and neither kept the corner. The join left the piece open, and
// its ring closed straight across the notch.
TEST_F(ClipRegressionTest, ConvergingEdgesLeaveNoOpenPiece)
{
    const auto result =
        Clip({{-50, -50},
              {164, -50},
              {164, 2.75e-5},
              {1.65e-5, 5.49e-6},
              {5.49e-6, 82},
              {164, 82},
              {164, 150},
              {-50, 150}},
             {{-100, -100}, {200, -100}, {200, 200}, {82, 200}, {82, 0}, {0, 0}, {0, 200}, {-100, 200}});
    // The box less the notch, less the slot above it.
    EXPECT_NEAR(TotalArea(*result), 214.0 * 200.0 - 164.0 * 82.0 - 82.0 * (150.0 - 82.0), 1e-2);
    EXPECT_EQ(result->m_children.size(), 1u);
}

}  // namespace
}  // namespace clipora
