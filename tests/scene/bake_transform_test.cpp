/*
 * Checks that baking moves a polygon's position, angle and scale into its vertex coordinates and
 * leaves the identity transform behind, for the polygon and for its children. A test sets the
 * transform fields on a ring, bakes from an identity starting point, then reads the vertices back.
 * The parent-and-child tests fix how an offset is passed down, including that a child's position
 * is counted twice.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ring_points.h"
#include "scene/bake_transform.h"

using namespace clipora;
using namespace clipora::testing_rings;

namespace {

// The zero offset, zero angle and unit scales add nothing from outside, so the results come from
// the polygons' own fields alone.
void BakeAtIdentity(Polygon_2D& polygon) { BakeTransform(polygon, Vector_2D(0, 0), 0.0, 1.0, 1.0); }

void ExpectIdentityTransform(const Polygon_2D& polygon)
{
    EXPECT_EQ(polygon.m_angle, 0.0);
    EXPECT_EQ(polygon.m_scaleX, 1.0);
    EXPECT_EQ(polygon.m_scaleY, 1.0);
    EXPECT_EQ(polygon.m_position.m_x, 0.0);
    EXPECT_EQ(polygon.m_position.m_y, 0.0);
}

struct BakeCase {
    const char* name;
    Vector_2D position;
    double angle;
    double scaleX;
    Point vertex;
    Point expected;
};

void PrintTo(const BakeCase& c, std::ostream* out) { *out << c.name; }

class BakeTransformTest : public testing::TestWithParam<BakeCase> {};

TEST_P(BakeTransformTest, WritesTheTransformIntoTheVertex)
{
    auto polygon = MakeRing({GetParam().vertex, {3, 4}});
    polygon->m_position = GetParam().position;
    polygon->m_angle = GetParam().angle;
    polygon->m_scaleX = GetParam().scaleX;
    BakeAtIdentity(*polygon);
    EXPECT_NEAR(polygon->m_vertices[0]->m_x, GetParam().expected.x, 1e-12);
    EXPECT_NEAR(polygon->m_vertices[0]->m_y, GetParam().expected.y, 1e-12);
    ExpectIdentityTransform(*polygon);
}

// y grows downwards, so a quarter turn counter-clockwise on screen takes +x to -y.
INSTANTIATE_TEST_SUITE_P(Cases, BakeTransformTest,
                         testing::Values(BakeCase{"Identity", {0, 0}, 0.0, 1.0, {10, 5}, {10, 5}},
                                         BakeCase{"Translation", {100, 50}, 0.0, 1.0, {10, 5}, {110, 55}},
                                         BakeCase{"QuarterTurnGoesUpOnScreen",
                                                  {0, 0},
                                                  3.1415926 / 2,
                                                  1.0,
                                                  {10, 0},
                                                  {10 * std::cos(3.1415926 / 2), -10}},
                                         BakeCase{"ScaleX", {0, 0}, 0.0, 2.0, {10, 5}, {20, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BakeTransform, QuarterTurnIsAboutTwoSevenTenMillionthsOffTheAxis)
{
    auto polygon = MakeRing({{10, 0}});
    polygon->m_angle = 3.1415926 / 2;
    BakeAtIdentity(*polygon);
    // 3.1415926 / 2 falls short of a true quarter turn by about 2.68e-8 radians, so x is about 10
    // * 2.68e-8 = 2.68e-7, within 5e-9 of the expected value. The shortfall changes y by only
    // about 4e-15.
    EXPECT_NEAR(polygon->m_vertices[0]->m_x, 0.00000027, 0.000000005);
    EXPECT_NEAR(polygon->m_vertices[0]->m_y, -10, 1e-12);
}

TEST(BakeTransform, SecondBakeChangesNothing)
{
    auto polygon = MakeRing({{10, 5}, {-3, 7}, {0.25, -9}});
    polygon->m_position = Vector_2D(12, -4);
    polygon->m_angle = 0.7;
    polygon->m_scaleY = 1.5;
    BakeAtIdentity(*polygon);
    const Points once = RingOf(*polygon);
    // The first bake reset the transform, so this one has nothing left to apply; had the fields
    // been kept, position, angle and scale would enter the vertices again.
    BakeAtIdentity(*polygon);
    EXPECT_EQ(RingOf(*polygon), once);
}

TEST(BakeTransform, ChildPositionEntersTwice)
{
    Polygon_2D parent;
    auto child = MakeRing({{1, 1}});
    child->m_position = Vector_2D(5, 0);
    parent.m_children.push_back(std::move(child));
    BakeAtIdentity(parent);
    // The offset passed down already contains the child's position, and the child adds it again: x
    // is 1 + 5 + 5 = 11, while y stays 1.
    EXPECT_EQ(RingOf(*parent.m_children[0]), (Points{{11, 1}}));
    ExpectIdentityTransform(*parent.m_children[0]);
}

TEST(BakeTransform, ChildPositionTurnsWithTheParent)
{
    // Parent turned a quarter: the child's position (5, 0) is carried to about (0, -5)
    // before being passed down; the child's vertex turns by both angles.
    const double quarter = std::acos(-1.0) / 2;
    Polygon_2D parent;
    parent.m_angle = quarter;
    auto child = MakeRing({{1, 0}});
    child->m_position = Vector_2D(5, 0);
    child->m_angle = quarter;
    parent.m_children.push_back(std::move(child));
    BakeAtIdentity(parent);
    // Offset (0, -5) plus the child's own, unturned position (5, 0), plus the vertex
    // turned by a half turn: (-1, 0).
    const Vector_2D& vertex = *parent.m_children[0]->m_vertices[0];
    // By component, x is 0 + 5 - 1 = 4 and y is -5 + 0 + 0 = -5.
    EXPECT_NEAR(vertex.m_x, 4, 1e-12);
    EXPECT_NEAR(vertex.m_y, -5, 1e-12);
    ExpectIdentityTransform(parent);
    ExpectIdentityTransform(*parent.m_children[0]);
}

TEST(BakeTransform, VertexObjectsKeepTheirIdentity)
{
    auto polygon = MakeRing({{1, 2}, {3, 4}});
    const VertexPtr first = polygon->m_vertices[0];
    polygon->m_position = Vector_2D(1, 1);
    BakeAtIdentity(*polygon);
    // Baking has to write into the existing vertex object: a pointer taken beforehand is still the
    // ring's vertex and reads the moved x, 1 + 1 = 2.
    EXPECT_EQ(polygon->m_vertices[0], first);
    EXPECT_EQ(first->m_x, 2);
}

}  // namespace
