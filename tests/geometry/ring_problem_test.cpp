#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/ring_problem.h"

using namespace clipora;

namespace {

struct RingCase {
    const char* name;
    std::vector<Vector_2D> ring;
    const char* problem;  // null: simple
};

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

class RingProblemTest : public ::testing::TestWithParam<RingCase> {};

}  // namespace

TEST_P(RingProblemTest, NamesTheFirstProblem)
{
    const RingCase& c = GetParam();
    const std::optional<std::string> problem = RingProblem(c.ring);
    if (c.problem == nullptr)
        EXPECT_FALSE(problem) << *problem;
    else
        EXPECT_EQ(problem.value_or("simple"), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RingProblemTest,
    ::testing::Values(
        RingCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr},
        RingCase{"ClockwiseTriangle", {{0, 0}, {0, 10}, {10, 0}}, nullptr},
        RingCase{"NotANumber", {{0, 0}, {10, 0}, {NaN, 10}}, "vertex 3: not a number"},
        RingCase{"Infinite", {{0, 0}, {INF, 0}, {10, 10}}, "vertex 2: not a finite number"},
        RingCase{"TwoPoints", {{0, 0}, {10, 0}, {10, 1e-6}}, "fewer than three distinct vertices"},
        RingCase{"BowTie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, "edges 1 and 3 cross or touch"},
        // Vertex 2 repeats within the tolerance: the numbers stay the user's.
        RingCase{"BowTieWithARepeat",
                 {{0, 0}, {10, 10}, {10, 10 + 1e-6}, {10, 0}, {0, 10}},
                 "edges 1 and 4 cross or touch"},
        RingCase{"Spike", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, "edges 1 and 2 fold back onto each other"},
        RingCase{
            "VertexOnAnEdge", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, "edges 1 and 3 cross or touch"},
        RingCase{"WithinTheToleranceOfAnEdge",
                 {{0, 0}, {10, 0}, {10, 10}, {5, 5e-6}, {0, 10}},
                 "edges 1 and 3 cross or touch"},
        RingCase{"JustBeyondTheTolerance", {{0, 0}, {10, 0}, {10, 10}, {5, 2e-5}, {0, 10}}, nullptr},
        // Edges 4 and 6 both cross edge 1; the sweep meets edge 6 first, the user edge 4.
        RingCase{"TwoCrossingsTheLowerNamed",
                 {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, -2}, {4, -2}, {4, 10}, {0, 10}},
                 "edges 1 and 4 cross or touch"},
        RingCase{"Collinear", {{0, 0}, {5, 0}, {10, 0}}, "edges 1 and 3 fold back onto each other"}),
    [](const ::testing::TestParamInfo<RingCase>& info) { return info.param.name; });

// A ring of thousands of edges is decided without comparing every pair; the answer
// is the same whichever edge is tried first.
TEST(RingProblemLongRing, CircleIsSimpleAndOneBentVertexIsFound)
{
    std::vector<Vector_2D> ring;
    constexpr int N = 20000;
    for (int i = 0; i < N; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / N;
        ring.emplace_back(100.0 * std::cos(angle), 100.0 * std::sin(angle));
    }
    EXPECT_FALSE(RingProblem(ring));
    ring[N / 2] = Vector_2D(100.0, 0.0) + (ring[1] - ring[0]) * 0.5;
    EXPECT_EQ(RingProblem(ring).value_or("simple"), "edges 1 and 10000 cross or touch");
}
