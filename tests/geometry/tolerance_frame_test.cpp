#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "geometry/tolerance_frame.h"

namespace clipora {
namespace {

PolygonSet Square(double x, double y, double side)
{
    return {{{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}, {}}};
}

// Screen-size inputs keep the tolerance exactly, and so do pairs a few tolerances across;
// inputs within ±1, or under a pixel across, are taken to an extent just under 2^13 with
// every coordinate under 2^26.
TEST(ToleranceFrame, KeepsScreenInputsAndTakesSmallOnesUnder8192)
{
    struct Case {
        PolygonSet a;
        PolygonSet b;
        int exponent;
    };
    const Case cases[] = {
        {Square(100, 100, 200), Square(150, 150, 200), 0},
        {Square(500, 500, 2e-4), Square(500, 500, 1e-4), 0},  // a few tolerances across, on the screen
        {Square(0, 0, 10), Square(0.5, 0.5, 1e7), 0},
        {Square(0, 0, 1), Square(0, 0, 0.5), 0},                       // the edge: a coordinate of 1
        {Square(2.3, 48.9, 3), Square(2.4, 48.9, 3), 0},               // degrees, a few across
        {Square(0, 0, 0.001), Square(0.0005, 0.0005, 0.001), 22},      // 0.0015 < 2^-9
        {Square(100, 100, 0.01), Square(100.005, 100.005, 0.01), 19},  // 0.015 < 2^-6, 100.015 < 2^7
        {Square(2.3, 48.9, 0.003), Square(2.301, 48.901, 0.003), 20},  // degrees: 0.004 < 2^-7, 48.904 < 2^6
        {Square(0.5, 0.5, 1e-12), Square(0.5, 0.5, 2e-12), 26},        // the coordinates decide
        {Square(0, 0, 0.5), Square(0, 0, 0.25), 13},
        {Square(-1e-44, 0, 1e-45), Square(0, 0, 1e-45), 159},
        {Square(0, 0, 0), Square(0, 0, 0), 0},
        {{}, {}, 0},
    };
    for (const Case& entry : cases) {
        const int exponent = ToleranceFrameExponent(entry.a, entry.b);
        EXPECT_EQ(exponent, entry.exponent) << entry.a[0].outer[2].m_x;
        EXPECT_EQ(ToleranceFrameExponent(entry.b, entry.a), exponent);
    }
    EXPECT_EQ(ToleranceInFrame(0), TOLERANCE_2D);
    EXPECT_EQ(ToleranceInFrame(3), TOLERANCE_2D / 8);
}

TEST(ToleranceFrame, ScalesEveryPointExactlyAndBack)
{
    PolygonSet set = Square(0.1, 0.3, 0.7);
    set[0].holes.push_back({{0.2, 0.4}, {0.3, 0.4}, {0.3, 0.5}});
    const PolygonSet there = ScaledPolygonSet(set, 20);
    EXPECT_EQ(there[0].outer[1].m_x, std::ldexp(0.1 + 0.7, 20));
    EXPECT_EQ(there[0].holes[0][2].m_y, std::ldexp(0.5, 20));
    const PolygonSet back = ScaledPolygonSet(there, -20);
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back[0].holes.size(), 1u);
    for (const auto& [ring, original] :
         {std::pair{&back[0].outer, &set[0].outer}, std::pair{&back[0].holes[0], &set[0].holes[0]}}) {
        ASSERT_EQ(ring->size(), original->size());
        for (std::size_t i = 0; i < ring->size(); ++i) {
            EXPECT_EQ((*ring)[i].m_x, (*original)[i].m_x);
            EXPECT_EQ((*ring)[i].m_y, (*original)[i].m_y);
        }
    }
}

}  // namespace
}  // namespace clipora
