#include "geometry/ring_problem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>

#include "geometry/segment_distance.h"

namespace clipora {
namespace {

using Points = std::vector<Vector_2D>;

struct ProblemCase {
    const char* name;
    Points ring;
    const char* problem;  // null: simple
};

class RingProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(RingProblemTest, NamesWhatIsWrong)
{
    const auto problem = RingProblem(GetParam().ring);
    if (GetParam().problem == nullptr)
        EXPECT_FALSE(problem.has_value()) << *problem;
    else
        EXPECT_EQ(problem.value_or("simple"), GetParam().problem);
}

// The fault names the edges its line names, from 0: "edges 2 and 4" are edges 1 and 3, a
// vertex's two edges are those that meet at it, and a line naming no edge names none.
TEST_P(RingProblemTest, TheFaultNamesTheEdgesOfItsLine)
{
    const Points& ring = GetParam().ring;
    const auto fault = RingFaultOf(ring);
    ASSERT_EQ(fault.has_value(), GetParam().problem != nullptr);
    if (!fault)
        return;
    EXPECT_EQ(fault->text, GetParam().problem);
    std::vector<std::size_t> expected;
    unsigned first = 0;
    unsigned second = 0;
    if (std::sscanf(GetParam().problem, "edges %u and %u", &first, &second) == 2)
        expected = {first - 1, second - 1};
    else if (std::sscanf(GetParam().problem, "vertex %u", &first) == 1)
        expected = {(first + ring.size() - 2) % ring.size(), first - 1};
    EXPECT_EQ(fault->edges, expected);
}

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, RingProblemTest,
    ::testing::Values(
        ProblemCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr},
        ProblemCase{"ClockwiseSquare", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, nullptr},
        ProblemCase{"RepeatedPointsMerge", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1e-6}}, nullptr},
        ProblemCase{"Empty", {}, "fewer than three distinct vertices"},
        ProblemCase{"TwoDistinct", {{0, 0}, {1, 0}, {1, 5e-6}, {0, 0}}, "fewer than three distinct vertices"},
        ProblemCase{"Collinear", {{0, 0}, {1, 0}, {2, 0}}, "edges 1 and 3 fold back onto each other"},
        ProblemCase{
            "Spike", {{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 5}, {0, 10}}, "edges 2 and 4 cross or touch"},
        ProblemCase{"BowTie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, "edges 1 and 3 cross or touch"},
        ProblemCase{
            "VertexOnAnEdge", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, "edges 1 and 3 cross or touch"},
        ProblemCase{"VertexWithinTheToleranceOfAnEdge",
                    {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 5e-6}, {4, 10}, {0, 10}},
                    "edges 1 and 4 cross or touch"},
        // Vertex 2 repeats within the tolerance: the numbers stay the user's.
        ProblemCase{"BowTieWithARepeat",
                    {{0, 0}, {10, 10}, {10, 10 + 1e-6}, {10, 0}, {0, 10}},
                    "edges 1 and 4 cross or touch"},
        ProblemCase{"JustBeyondTheTolerance", {{0, 0}, {10, 0}, {10, 10}, {5, 2e-5}, {0, 10}}, nullptr},
        // Edges 4 and 6 both cross edge 1; the sweep meets edge 6 first, the user edge 4.
        ProblemCase{"TwoCrossingsTheLowerNamed",
                    {{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, -2}, {4, -2}, {4, 10}, {0, 10}},
                    "edges 1 and 4 cross or touch"},
        ProblemCase{"NotANumber", {{0, 0}, {10, 0}, {NOT_A_NUMBER, 10}}, "vertex 3: not a number"},
        ProblemCase{"Infinite", {{0, 0}, {10, 0}, {10, -INFINITE}}, "vertex 3: not a finite number"},
        // The first coordinate beyond the limit is named, before any edge is measured.
        ProblemCase{"BeyondTheLimit",
                    {{0, 0}, {10, 10}, {10, 1e9}, {-2e8, 10}},
                    "vertex 3: coordinate 1e+09 is beyond ±1e+08, where the tolerance of 1e-05 cannot be "
                    "resolved"}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer of a scan of every pair of edges, as RingProblem was first written, for a
// ring of three or more points in which no point repeats the one before it.
std::optional<std::string> EveryPairProblem(const Points& points)
{
    const std::size_t n = points.size();
    const auto gap = [](const Vector_2D& p, const Vector_2D& q, const Vector_2D& r, const Vector_2D& s) {
        const double d1 = Cross(q - p, r - p);
        const double d2 = Cross(q - p, s - p);
        const double d3 = Cross(s - r, p - r);
        const double d4 = Cross(s - r, q - r);
        if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
            return 0.0;
        return std::min({DistanceToSegment(p, r, s), DistanceToSegment(q, r, s), DistanceToSegment(r, p, q),
                         DistanceToSegment(s, p, q)});
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const Vector_2D &p = points[i], &q = points[(i + 1) % n], &r = points[j],
                            &s = points[(j + 1) % n];
            const std::string edges = "edges " + std::to_string(i + 1) + " and " + std::to_string(j + 1);
            const bool follows = j == i + 1;
            if (follows || (i == 0 && j == n - 1)) {
                if (DistanceToSegment(follows ? p : q, r, s) < TOLERANCE_2D ||
                    DistanceToSegment(follows ? s : r, p, q) < TOLERANCE_2D)
                    return edges + " fold back onto each other";
            } else if (gap(p, q, r, s) < TOLERANCE_2D) {
                return edges + " cross or touch";
            }
        }
    double twice = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        twice += Cross(points[i], points[(i + 1) % n]);
    if (std::fabs(twice) * 0.5 <= TOLERANCE_2D * TOLERANCE_2D)
        return "zero area";
    return std::nullopt;
}

// Random rings on a small lattice cross, touch and fold in every way; the sweep names
// the same first problem as the scan of every pair. (Repeated points are the table's.)
TEST(RingProblemRandomTest, SameAsEveryPair)
{
    std::mt19937 random(12);
    std::uniform_int_distribution<int> lattice(0, 6);
    std::uniform_int_distribution<int> count(3, 14);
    int simple = 0;
    for (int trial = 0; trial < 5000; ++trial) {
        Points ring;
        for (int k = count(random); k > 0; --k) {
            const Vector_2D p(lattice(random), lattice(random));
            if (ring.empty() || Distance(ring.back(), p) > 0.0)
                ring.push_back(p);
        }
        while (ring.size() > 1 && Distance(ring.back(), ring.front()) == 0.0)
            ring.pop_back();
        if (ring.size() < 3)
            continue;
        const auto expected = EveryPairProblem(ring);
        simple += expected ? 0 : 1;
        ASSERT_EQ(RingProblem(ring), expected) << "trial " << trial;
    }
    EXPECT_GT(simple, 0);
}

// A ring of thousands of edges is decided without comparing every pair; the answer is
// the same whichever edge is tried first.
TEST(RingProblemLongRing, CircleIsSimpleAndOneBentVertexIsFound)
{
    Points ring;
    constexpr int N = 20000;
    for (int i = 0; i < N; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / N;
        ring.emplace_back(100.0 * std::cos(angle), 100.0 * std::sin(angle));
    }
    EXPECT_FALSE(RingProblem(ring));
    ring[N / 2] = Vector_2D(100.0, 0.0) + (ring[1] - ring[0]) * 0.5;
    EXPECT_EQ(RingProblem(ring).value_or("simple"), "edges 1 and 10000 cross or touch");
}

}  // namespace
}  // namespace clipora
