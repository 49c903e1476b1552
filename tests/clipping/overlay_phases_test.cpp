#include <gtest/gtest.h>

#include <functional>

#include "clipping/crossing_table.h"
#include "clipping/keep_table.h"
#include "clipping/overlay_assemble.h"
#include "geometry/ring_measures.h"

namespace clipora {
namespace {

Ring Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
Ring Clockwise(Ring ring) { return {ring.rbegin(), ring.rend()}; }

// A fraction of the tolerance that sums exactly with small whole numbers.
constexpr double NEAR = 0x1p-17;

// The keep table against the sets themselves: a stretch of the walked input, its interior
// on the left, has on each side a membership in a and in b; it bounds the result where the
// operation says yes on one side only, with the result's interior on the side that says
// yes. A shared stretch bounds it once, in a's walk.
TEST(KeepTable, AgreesWithTheOperationsOnBothSidesOfEachStretch)
{
    struct Side {
        bool inWalked;
        bool inOther;
    };
    struct PlaceSides {
        StretchPlace place;
        Side left;
        Side right;
        bool shared;
    };
    const PlaceSides places[] = {
        {{Location::Inside, false}, {true, true}, {false, true}, false},
        {{Location::Outside, false}, {true, false}, {false, false}, false},
        {{Location::Shared, true}, {true, true}, {false, false}, true},
        {{Location::Shared, false}, {true, false}, {false, true}, true},
    };
    const std::pair<Operation, std::function<bool(bool, bool)>> operations[] = {
        {Operation::Intersection, [](bool a, bool b) { return a && b; }},
        {Operation::Union, [](bool a, bool b) { return a || b; }},
        {Operation::Difference, [](bool a, bool b) { return a && !b; }},
        {Operation::ExclusiveOr, [](bool a, bool b) { return a != b; }},
    };
    for (const auto& [operation, in] : operations)
        for (const Input walked : {Input::A, Input::B})
            for (const PlaceSides& p : places) {
                const auto result = [&](const Side& side) {
                    return walked == Input::A ? in(side.inWalked, side.inOther)
                                              : in(side.inOther, side.inWalked);
                };
                Keep expected = Keep::Drop;
                if (result(p.left) != result(p.right) && !(p.shared && walked == Input::B))
                    expected = result(p.left) ? Keep::Forwards : Keep::Backwards;
                EXPECT_EQ(KeepOf(operation, walked, p.place), expected)
                    << "operation " << static_cast<int>(operation) << ", input "
                    << (walked == Input::A ? "a" : "b") << ", location " << static_cast<int>(p.place.location)
                    << (p.place.sameSide ? ", same side" : "");
            }
}

Piece PieceOf(Ring ring)
{
    Piece piece;
    piece.ring = std::move(ring);
    return piece;
}

struct AssemblyCase {
    const char* name;
    std::vector<Ring> pieces;
    // For each polygon: its outer ring's area and its holes' areas.
    std::vector<std::vector<double>> expected;
};

void PrintTo(const AssemblyCase& entry, std::ostream* out) { *out << entry.name; }

class AssemblyTest : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(AssemblyTest, GivesEachHoleTheSmallestOuterRingAroundIt)
{
    std::vector<Piece> pieces;
    for (const Ring& ring : GetParam().pieces)
        pieces.push_back(PieceOf(ring));
    const PolygonSet polygons = AssemblePolygons(pieces);
    std::vector<std::vector<double>> areas;
    for (const Polygon& polygon : polygons) {
        areas.push_back({TwiceSignedArea(polygon.outer) * 0.5});
        for (const Ring& hole : polygon.holes)
            areas.back().push_back(TwiceSignedArea(hole) * 0.5);
    }
    EXPECT_EQ(areas, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AssemblyTest,
    ::testing::Values(
        AssemblyCase{"Nothing", {}, {}}, AssemblyCase{"OneOuterRing", {Box(0, 0, 2, 2)}, {{4}}},
        AssemblyCase{"HoleBeforeItsOuterRing", {Clockwise(Box(1, 1, 2, 2)), Box(0, 0, 4, 4)}, {{16, -1}}},
        // Outer rings 0-10 and 3-7, holes 2-8 and 4-6: each hole goes to the ring just around it.
        AssemblyCase{
            "NestedRings",
            {Box(0, 0, 10, 10), Clockwise(Box(2, 2, 8, 8)), Box(3, 3, 7, 7), Clockwise(Box(4, 4, 6, 6))},
            {{100, -36}, {16, -4}}},
        // One walk round the outer ring and, through the corner it touches, round the hole.
        AssemblyCase{
            "PinchedAtACorner", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 2}, {2, 1}}}, {{16, -1.5}}},
        // A figure of eight: two outer rings touching at a point.
        AssemblyCase{
            "FigureOfEight", {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}}, {{1}, {1}}},
        // A vertex a fraction of the tolerance above the piece's own bottom edge: cut there
        // into two rings that touch at that vertex.
        AssemblyCase{"TouchingItselfWithinTheTolerance",
                     {{{0, 0}, {4, 0}, {4, 4}, {2, 4}, {2, NEAR}, {0, 4}}},
                     {{8 - NEAR}, {4}}},
        // A piece whose left edge runs a fraction of the tolerance off the other's right
        // edge: along each other, they are one polygon.
        AssemblyCase{"PartsAlongEachOtherWithinTheTolerance",
                     {Box(0, 0, 2, 2), {{2 + NEAR, 0.5}, {4, 0.5}, {4, 1.5}, {2 + NEAR, 1.5}}},
                     {{6 + NEAR / 2}}},
        // A triangle thinner than the tolerance, cut off where the piece touches itself,
        // bounds nothing.
        AssemblyCase{
            "ThinLoopCutOff", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, -NEAR}, {3, 0}}}, {{16}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every ring of both inputs in one table: a square with a hole against a bar across both.
TEST(CrossingTableOfManyRings, EachRingHasItsSequenceAndTheCrossingsAreNodesOfBoth)
{
    const std::vector<Ring> a{Box(0, 0, 10, 10), Clockwise(Box(3, 3, 7, 7))};
    const std::vector<Ring> b{Box(-1, 4, 11, 6)};
    const CrossingTable table = BuildCrossingTable(a, b);
    // Each ring of a crosses the bar twice on each of two sides: its four vertices and
    // four crossings; the bar passes its own four vertices and the eight crossings.
    EXPECT_EQ(table.ringStartsA, (std::vector<std::uint32_t>{0, 8, 16}));
    EXPECT_EQ(table.ringStartsB, (std::vector<std::uint32_t>{0, 12}));
    int onBoth = 0;
    for (const std::uint8_t both : table.onBoth)
        onBoth += both;
    EXPECT_EQ(onBoth, 8);
}

// Where a hole touches its outer ring, both rings pass one node.
TEST(CrossingTableOfManyRings, RingsOfOneInputThatTouchShareTheNode)
{
    const std::vector<Ring> a{Box(0, 0, 10, 10), {{0, 5}, {4, 7}, {4, 3}}};
    const std::vector<Ring> b{Box(20, 20, 30, 30)};
    const CrossingTable table = BuildCrossingTable(a, b);
    ASSERT_EQ(table.ringStartsA, (std::vector<std::uint32_t>{0, 5, 8}));
    const auto passes = [&](std::size_t first, std::size_t last, std::uint32_t node) {
        for (std::size_t k = first; k < last; ++k)
            if (table.boundaryA[k].node == node)
                return true;
        return false;
    };
    const std::uint32_t touch = table.boundaryA[5].node;
    EXPECT_TRUE(passes(0, 5, touch));
    EXPECT_EQ(table.nodes[touch].point.m_x, 0.0);
    EXPECT_EQ(table.nodes[touch].point.m_y, 5.0);
}

}  // namespace
}  // namespace clipora
