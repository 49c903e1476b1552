/*
 * Tests which points a polygon counts as inside its ring and how far its bounding box reaches. A
 * table runs rings and points through the containment check, which answers 1 inside and on the
 * edge and 0 outside. The later tests show that children widen the box by their shifted extent but
 * add nothing to what the polygon contains, and that the box only grows from the corners passed
 * in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/polygon_2d.h"
#include "ring_builders.h"

using namespace clipora;
using testing_rings::MakeRing;

namespace {

const std::vector<Vector_2D> SQUARE = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// The same corners in the opposite direction, so that the answers cannot depend on the winding.
const std::vector<Vector_2D> SQUARE_REVERSED = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
const std::vector<Vector_2D> DIAMOND = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
// The same diamond starting at (-10, 0), which is level with the query point (5, 0), so the level
// vertex falls where the list wraps round.
const std::vector<Vector_2D> DIAMOND_FROM_RAY_VERTEX = {{-10, 0}, {0, -10}, {10, 0}, {0, 10}};
// The apex (-10, 0) touches the level y = 0 without crossing it. The point (5, 0) is therefore in
// the box but outside the ring.
const std::vector<Vector_2D> TRIANGLE = {{-10, 0}, {20, 10}, {-20, 10}};

struct ContainsCase {
    const char* name;
    // The case holds only an address, so the ring has to outlive the test run, as the constants
    // above do.
    const std::vector<Vector_2D>* ring;
    Vector_2D point;
    int expected;
};

// gtest finds this overload through the argument's namespace and prints the name for a failing
// case instead of raw bytes.
void PrintTo(const ContainsCase& c, std::ostream* out) { *out << c.name; }

class ContainsPointTest : public testing::TestWithParam<ContainsCase> {};

TEST_P(ContainsPointTest, Judges)
{
    Polygon_2D polygon;
    for (const Vector_2D& p : *GetParam().ring)
        polygon.m_vertices.push_back(MakeVertex(p));
    EXPECT_EQ(polygon.ContainsPoint(GetParam().point), GetParam().expected);
}

// The box gets no tolerance: x = 10.000005 is only 5e-6 past the right edge and gives 0, while
// 9.999995, as far inside, gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContainsPointTest,
    testing::Values(
        ContainsCase{"SquareCentre", &SQUARE, {5, 5}, 1},
        ContainsCase{"SquareRightOutside", &SQUARE, {15, 5}, 0},
        ContainsCase{"SquareBelowBoxByAnyAmount", &SQUARE, {5, -0.000001}, 0},
        ContainsCase{"SquareLeftOutside", &SQUARE, {-5, 5}, 0},
        ContainsCase{"SquareOnLevelEdge", &SQUARE, {5, 0}, 1},
        ContainsCase{"SquareOnLeftEdge", &SQUARE, {0, 5}, 1},
        ContainsCase{"SquareVertex", &SQUARE, {10, 10}, 1},
        ContainsCase{"SquareJustOutsideBox", &SQUARE, {10.000005, 5}, 0},
        ContainsCase{"SquareWithinToleranceOfEdge", &SQUARE, {9.999995, 5}, 1},
        ContainsCase{"SquareInsideNearEdge", &SQUARE, {9.99998, 5}, 1},
        ContainsCase{"SquareOnRightEdge", &SQUARE, {10, 5}, 1},
        ContainsCase{"ReversedSquareCentre", &SQUARE_REVERSED, {5, 5}, 1},
        ContainsCase{"ReversedSquareOnLevelEdge", &SQUARE_REVERSED, {5, 10}, 1},
        ContainsCase{"ReversedSquareLeftOutside", &SQUARE_REVERSED, {-5, 5}, 0},
        ContainsCase{"DiamondRayThroughVertex", &DIAMOND, {5, 0}, 1},
        ContainsCase{"DiamondListedFromTheRayVertexIsInside", &DIAMOND_FROM_RAY_VERTEX, {5, 0}, 1},
        ContainsCase{"DiamondListedFromTheRayVertexOutside", &DIAMOND_FROM_RAY_VERTEX, {-9, 5}, 0},
        ContainsCase{"DiamondOnSlantedEdge", &DIAMOND, {5, 5}, 1},
        ContainsCase{"PointLevelWithTouchingApexIsOutside", &TRIANGLE, {5, 0}, 0},
        ContainsCase{"TriangleInside", &TRIANGLE, {-10, 5}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainsPoint, EmptyRingContainsNothing)
{
    Polygon_2D empty;
    EXPECT_EQ(empty.ContainsPoint(Vector_2D(0, 0)), 0);
    empty.m_children.push_back(MakeRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // The child covers (5, 5), but only the polygon's own ring counts, and that is empty.
    EXPECT_EQ(empty.ContainsPoint(Vector_2D(5, 5)), 0);
}

TEST(ContainsPoint, ChildrenOnlyWidenTheBox)
{
    auto polygon = MakeRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    auto child = MakeRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The child now spans x from 100 to 110, so (105, 5) lies in the widened box and in the child,
    // yet not in the polygon's ring.
    child->m_position = Vector_2D(100, 0);
    polygon->m_children.push_back(std::move(child));
    EXPECT_EQ(polygon->ContainsPoint(Vector_2D(105, 5)), 0);
    EXPECT_EQ(polygon->ContainsPoint(Vector_2D(5, 5)), 1);
}

TEST(ContainsPoint, SingleVertexRingWidenedByAChildDoesNotThrow)
{
    auto polygon = MakeRing({{0, 0}});
    auto child = MakeRing({{0, 0}, {10, 0}, {10, 10}});
    // The child stretches the box from the single point (0, 0) to (10, 10), so (5, 5) is no longer
    // ruled out by the box and the one-vertex ring itself has to be judged.
    polygon->m_children.push_back(std::move(child));
    EXPECT_EQ(polygon->ContainsPoint(Vector_2D(5, 5)), 0);
    EXPECT_EQ(polygon->ContainsPoint(Vector_2D(0, 0)), 1);
}

TEST(GetBoundingBox, CoversChildrenShiftedByTheirPositionsOnly)
{
    auto polygon = MakeRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    auto child = MakeRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    child->m_position = Vector_2D(100, 0);
    child->m_angle = 1.0;
    // Angle and scale must not count: the shift alone puts the right side at 100 + 10 = 110, where
    // a scale of 3 would give 130.
    child->m_scaleX = 3.0;
    polygon->m_children.push_back(std::move(child));
    // The corners start inverted, so that the first vertex sets both; the call never resets them
    // itself.
    Vector_2D minCorner(FAR_2D, FAR_2D), maxCorner(-FAR_2D, -FAR_2D);
    polygon->GetBoundingBox(minCorner, maxCorner, Vector_2D(0, 0));
    EXPECT_EQ(minCorner.m_x, 0);
    EXPECT_EQ(minCorner.m_y, 0);
    EXPECT_EQ(maxCorner.m_x, 110);
    EXPECT_EQ(maxCorner.m_y, 10);
}

TEST(GetBoundingBox, AddsTheOffsetAndOnlyWidens)
{
    auto polygon = MakeRing({{0, 0}, {10, 0}, {10, 10}});
    // Each side is judged by itself. With the offset the ring spans 1 to 11 both ways, so the
    // minimum x stays -50 while the minimum y drops from 3 to 1.
    Vector_2D minCorner(-50, 3), maxCorner(0, 4);
    polygon->GetBoundingBox(minCorner, maxCorner, Vector_2D(1, 1));
    EXPECT_EQ(minCorner.m_x, -50);
    EXPECT_EQ(minCorner.m_y, 1);
    EXPECT_EQ(maxCorner.m_x, 11);
    EXPECT_EQ(maxCorner.m_y, 11);
}

TEST(GetBoundingBox, NoVerticesLeavesTheCornersUnchanged)
{
    Polygon_2D polygon;
    // The child has no vertices either, so the caller gets its starting corners back and must
    // expect that.
    polygon.m_children.push_back(std::make_unique<Polygon_2D>());
    Vector_2D minCorner(FAR_2D, FAR_2D), maxCorner(-FAR_2D, -FAR_2D);
    polygon.GetBoundingBox(minCorner, maxCorner, Vector_2D(0, 0));
    EXPECT_EQ(minCorner.m_x, FAR_2D);
    EXPECT_EQ(maxCorner.m_y, -FAR_2D);
}

}  // namespace
