/*
 * Pins the random sequence to literal values, so that a seed gives the same scene everywhere, and
 * checks its repeatability and range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene/random_sequence.h"

using namespace clipora;

namespace {

// Reseeds on each call, so the result depends on the seed alone and not on draws made earlier from
// the shared state.
std::vector<int> Draws(std::uint32_t seed, int count)
{
    SeedRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(DrawRandom());
    return values;
}

TEST(RandomSequence, FirstValuesOfKnownSeeds)
{
    EXPECT_EQ(Draws(1, 10),
              (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}));
    EXPECT_EQ(Draws(0, 5), (std::vector<int>{38, 7719, 21238, 2437, 8855}));
    // The state wraps modulo 2^32.
    EXPECT_EQ(Draws(0xFFFFFFFFu, 5), (std::vector<int>{35, 29739, 3374, 11141, 31308}));
}

TEST(RandomSequence, ReseedingRepeatsTheSequence) { EXPECT_EQ(Draws(20261222, 50), Draws(20261222, 50)); }

TEST(RandomSequence, DrawsStayWithinFifteenBits)
{
    SeedRandom(7);
    for (int i = 0; i < 100000; ++i) {
        const int value = DrawRandom();
        // The bounds are those of fifteen bits, 0 to 2^15 - 1.
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

}  // namespace
