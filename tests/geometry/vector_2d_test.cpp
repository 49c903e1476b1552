/*
 * Pins the tolerance and the basic operations of Vector_2D, from construction and arithmetic to
 * normalising and distance. Expected results are mostly exact, because the inputs are small
 * integers and halves that doubles hold without rounding. The normalising and distance cases sit
 * on either side of the tolerance, so they depend on the value that the first test fixes.
 */
#include <gtest/gtest.h>

#include "geometry/vector_2d.h"

using namespace clipora;

// This value lies just below the double 0.00001, so a length or distance of 0.00001 falls outside
// the tolerance in the tests below.
TEST(Vector2D, ToleranceIsTheWidenedFloat) { EXPECT_EQ(TOLERANCE_2D, 9.999999747378752e-06); }

TEST(Vector2D, ConstructorsAndArithmetic)
{
    const Vector_2D zero;
    EXPECT_EQ(zero.m_x, 0.0);
    EXPECT_EQ(zero.m_y, 0.0);
    const Vector_2D both(2.5);
    EXPECT_EQ(both.m_x, 2.5);
    EXPECT_EQ(both.m_y, 2.5);

    const Vector_2D a(1, 2), b(4, -6);
    const Vector_2D sum = a + b, difference = a - b, product = b * 0.5, quotient = b / 2.0;
    EXPECT_EQ(sum.m_x, 5);
    EXPECT_EQ(sum.m_y, -4);
    EXPECT_EQ(difference.m_x, -3);
    EXPECT_EQ(difference.m_y, 8);
    EXPECT_EQ(product.m_x, 2);
    EXPECT_EQ(product.m_y, -3);
    EXPECT_EQ(quotient.m_x, 2);
    EXPECT_EQ(quotient.m_y, -3);
}

TEST(Vector2D, CopyIsIndependentOfItsSource)
{
    const Vector_2D source(3, 4);
    Vector_2D copy = source;
    copy.m_x = 7;
    EXPECT_EQ(source.m_x, 3);
    EXPECT_EQ(copy.m_y, 4);
}

struct NormalizedCase {
    const char* name;
    Vector_2D input;
    Vector_2D expected;
};

// GoogleTest finds this overload through the parameter's type and prints the case by its name
// instead of dumping its bytes.
void PrintTo(const NormalizedCase& c, std::ostream* out) { *out << c.name; }

class NormalizedTest : public testing::TestWithParam<NormalizedCase> {};

TEST_P(NormalizedTest, GivesTheUnitVectorOrZero)
{
    const Vector_2D n = GetParam().input.Normalized();
    // Dividing by the length may round, so 3/5 and 4/5 are compared to within 4 units in the last
    // place, not bit for bit.
    EXPECT_DOUBLE_EQ(n.m_x, GetParam().expected.m_x);
    EXPECT_DOUBLE_EQ(n.m_y, GetParam().expected.m_y);
}

// A length of exactly 0.00001 exceeds the float-widened tolerance, so it normalises.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizedTest,
    testing::Values(NormalizedCase{"Zero", {0, 0}, {0, 0}}, NormalizedCase{"ThreeFour", {3, 4}, {0.6, 0.8}},
                    NormalizedCase{"NegativeX", {-5, 0}, {-1, 0}},
                    NormalizedCase{"LengthExactlyPointZeroZeroZeroZeroOne", {0.00001, 0}, {1, 0}},
                    NormalizedCase{"BelowTolerance", {0.000009, 0}, {0, 0}},
                    NormalizedCase{"LengthEqualToTolerance", {TOLERANCE_2D, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Vector2D, DistanceIsSymmetricAndZeroToItself)
{
    const Vector_2D a(1, 1), b(4, 5);
    EXPECT_EQ(Distance(a, b), 5.0);
    EXPECT_EQ(Distance(b, a), 5.0);
    EXPECT_EQ(Distance(a, a), 0.0);
    EXPECT_LT(Distance(a, a), TOLERANCE_2D);
}

TEST(Vector2D, PointsExactlyTheToleranceApartDoNotCoincide)
{
    EXPECT_FALSE(Distance(Vector_2D(0, 0), Vector_2D(0.00001, 0)) < TOLERANCE_2D);
    EXPECT_TRUE(Distance(Vector_2D(0, 0), Vector_2D(0.000009, 0)) < TOLERANCE_2D);
}
