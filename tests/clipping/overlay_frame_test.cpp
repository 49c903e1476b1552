#include <gtest/gtest.h>

#include <cmath>

#include "clipping/overlay.h"
#include "geometry/tolerance_frame.h"

namespace clipora {
namespace {

// Squares a thousandth across are clipped in a frame 2^22 times larger; whatever the run
// hands on for a step-through (its rings, crossings, walks and pieces) is in the inputs'
// own units, as the result is.
TEST(OverlayFrame, GivesTheRunsPointsInTheInputsUnits)
{
    const PolygonSet a{{{{0, 0}, {0.001, 0}, {0.001, 0.001}, {0, 0.001}}, {}}};
    const PolygonSet b{{{{0.0005, 0.0005}, {0.0015, 0.0005}, {0.0015, 0.0015}, {0.0005, 0.0015}}, {}}};
    ASSERT_EQ(ToleranceFrameExponent(a, b), 22);
    const OverlayResult result = Overlay(a, b, Operation::Intersection);
    ASSERT_EQ(result.polygons.size(), 1u);
    EXPECT_NEAR(PolygonArea(result.polygons[0]), 2.5e-7, 1e-18);
    ASSERT_EQ(result.ringsA.size(), 1u);
    for (const Vector_2D& p : result.ringsA[0])
        EXPECT_LE(std::fmax(std::fabs(p.m_x), std::fabs(p.m_y)), 0.001);
    ASSERT_EQ(result.crossings.size(), 2u);
    for (const Crossing& crossing : result.crossings) {
        const bool right = crossing.point.m_x == 0.001 && std::fabs(crossing.point.m_y - 0.0005) < 1e-15;
        const bool top = crossing.point.m_y == 0.001 && std::fabs(crossing.point.m_x - 0.0005) < 1e-15;
        EXPECT_TRUE(right || top) << crossing.point.m_x << " " << crossing.point.m_y;
    }
    for (const Walk* walk : {&result.walkOfA, &result.walkOfB})
        for (const WalkStretch& stretch : walk->stretches)
            EXPECT_LE(std::fmax(stretch.from.m_x, stretch.from.m_y), 0.0015);
    ASSERT_FALSE(result.pieces.empty());
    for (const Vector_2D& p : result.pieces[0].ring)
        EXPECT_GE(std::fmin(p.m_x, p.m_y), 0.0005 - 1e-15);
}

}  // namespace
}  // namespace clipora
