/*
 * Checks the text returned for a refused coordinate, number or point, and that an accepted one
 * yields an empty optional. A table of named values runs through one parameterised test. The plain
 * tests after it tie the limit to the tolerance, and pin the check for finiteness alone and the
 * order in which a point's parts are asked.
 */
#include "geometry/coordinate_problem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace clipora {
namespace {

struct LimitCase {
    const char* name;
    double value;
    const char* problem;  // null: a coordinate
};

class CoordinateProblemTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CoordinateProblemTest, RefusesWhatTheToleranceCannotResolveInWords)
{
    const auto problem = CoordinateProblem(GetParam().value);
    // For a refused value, value_or turns a missing problem into "a coordinate", so a wrong
    // acceptance shows as a readable mismatch.
    if (GetParam().problem == nullptr)
        EXPECT_FALSE(problem.has_value()) << *problem;
    else
        EXPECT_EQ(problem.value_or("a coordinate"), GetParam().problem);
}

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();
// Doubles from 2^26 to 2^27 lie 2^-26, about 1.49e-8, apart, so this literal rounds up to 1e8 +
// 1.49e-8 and not back to 1e8.
constexpr double ABOVE_THE_LIMIT = 100000000.00000001;  // the next double up

INSTANTIATE_TEST_SUITE_P(
    Table, CoordinateProblemTest,
    ::testing::Values(
        LimitCase{"Zero", 0.0, nullptr}, LimitCase{"Pixels", 1234.5, nullptr},
        // The far ends of clip-check's huge pairs and of its long strips.
        LimitCase{"HugeFamily", 2.3e7, nullptr}, LimitCase{"LongStrip", 6.4e7, nullptr},
        LimitCase{"AtTheLimit", 1e8, nullptr}, LimitCase{"AtTheNegativeLimit", -1e8, nullptr},
        LimitCase{"JustAbove", ABOVE_THE_LIMIT,
                  "coordinate 100000000.00000001 is beyond ±1e+08, where the tolerance of 1e-05 "
                  "cannot be resolved"},
        LimitCase{"JustBelowTheNegativeLimit", -ABOVE_THE_LIMIT,
                  "coordinate -100000000.00000001 is beyond ±1e+08, where the tolerance of 1e-05 "
                  "cannot be resolved"},
        LimitCase{"Issue", -1e155,
                  "coordinate -1e+155 is beyond ±1e+08, where the tolerance of 1e-05 cannot "
                  "be resolved"},
        LimitCase{"Largest", std::numeric_limits<double>::max(),
                  "coordinate 1.7976931348623157e+308 is beyond ±1e+08, where the tolerance of "
                  "1e-05 cannot be resolved"},
        LimitCase{"NotANumber", NOT_A_NUMBER, "not a number"},
        LimitCase{"Infinite", INFINITE, "not a finite number"},
        LimitCase{"NegativeInfinite", -INFINITE, "not a finite number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoordinateProblem, TheLimitResolvesTheToleranceSixHundredTimesOver)
{
    // 600 steps of about 1.49e-8 come to about 8.9e-6, just under the tolerance of 1e-5.
    const double spacing = std::nextafter(LARGEST_COORDINATE, INFINITE) - LARGEST_COORDINATE;
    EXPECT_LT(spacing * 600.0, TOLERANCE_2D);
    EXPECT_EQ(std::nextafter(LARGEST_COORDINATE, INFINITE), ABOVE_THE_LIMIT);
}

TEST(NumberProblem, RefusesOnlyWhatIsNotFinite)
{
    // Far beyond the coordinate limit, yet accepted: this check asks only for a finite value.
    EXPECT_EQ(NumberProblem(1e300), std::nullopt);
    EXPECT_EQ(NumberProblem(NOT_A_NUMBER), "not a number");
    EXPECT_EQ(NumberProblem(-INFINITE), "not a finite number");
}

TEST(PointProblem, AsksXThenY)
{
    EXPECT_EQ(PointProblem({1.0, 2.0}), std::nullopt);
    // The y of 1e9 is out of range too, but the faulty x is reported first and alone.
    EXPECT_EQ(PointProblem({NOT_A_NUMBER, 1e9}), "not a number");
    EXPECT_EQ(PointProblem({1.0, 2e8}),
              "coordinate 2e+08 is beyond ±1e+08, where the tolerance of 1e-05 cannot be resolved");
}

}  // namespace
}  // namespace clipora
