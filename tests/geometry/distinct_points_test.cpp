#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "geometry/distinct_points.h"

namespace clipora {
namespace {

// Appending one by one, each point checked against every one kept before it.
std::vector<bool> KeptOneByOne(const std::vector<Vector_2D>& points)
{
    std::vector<bool> kept(points.size(), false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        kept[i] = true;
        for (std::size_t j = 0; j < i && kept[i]; ++j)
            if (kept[j] && Coincide(points[j], points[i]))
                kept[i] = false;
    }
    return kept;
}

TEST(KeptDistinct, DropsAPointOnlyWhereItCoincidesWithOneKept)
{
    const double t = TOLERANCE_2D;
    // The second coincides with the first and goes; the third coincides only with the
    // second, which is gone, so it stays.
    const std::vector<Vector_2D> chain{{0, 0}, {0.6 * t, 0}, {1.2 * t, 0}, {5, 5}, {5, 5 + 0.5 * t}};
    EXPECT_EQ(KeptDistinct(chain), (std::vector<bool>{true, false, true, true, false}));

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Vector_2D> unbounded{{inf, 0}, {inf, 0}, {nan, 1}, {1, nan}, {1, nan}};
    EXPECT_EQ(KeptDistinct(unbounded), KeptOneByOne(unbounded));
    EXPECT_TRUE(KeptDistinct({}).empty());
}

TEST(KeptDistinct, AgreesWithAppendingOneByOneOnCrowdedPoints)
{
    std::mt19937 random(7);
    // Points on a lattice a fraction of the tolerance apart, many sharing an x.
    std::uniform_int_distribution<int> step(0, 12);
    for (int round = 0; round < 50; ++round) {
        std::vector<Vector_2D> points;
        for (int i = 0; i < 200; ++i)
            points.push_back({step(random) * 0.4 * TOLERANCE_2D, step(random) * 0.4 * TOLERANCE_2D});
        EXPECT_EQ(KeptDistinct(points), KeptOneByOne(points)) << "round " << round;
    }
}

}  // namespace
}  // namespace clipora
