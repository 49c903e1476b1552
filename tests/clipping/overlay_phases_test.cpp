#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "clipping/clip_core.h"
#include "clipping/crossing_table.h"
#include "clipping/join_pieces.h"
#include "clipping/keep_table.h"
#include "clipping/overlay_assemble.h"
#include "clipping/piece_corners.h"
#include "geometry/ring_measures.h"

namespace clipora {
namespace {

Ring Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
Ring Clockwise(Ring ring) { return {ring.rbegin(), ring.rend()}; }

// A fraction of the tolerance that sums exactly with small whole numbers.
constexpr double NEAR = 0x1p-17;

using Points = std::vector<Vector_2D>;

// Crossings come out of floating-point arithmetic, and points the tolerance makes one stand
// between them: half the tolerance is exact enough.
::testing::AssertionResult SamePoints(std::span<const Vector_2D> actual, const Points& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (Distance(actual[i], expected[i]) > TOLERANCE_2D / 2)
            return ::testing::AssertionFailure()
                   << "point " << i << " is (" << actual[i].m_x << ", " << actual[i].m_y << "), expected ("
                   << expected[i].m_x << ", " << expected[i].m_y << ")";
    return ::testing::AssertionSuccess();
}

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
            "ThinLoopCutOff", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, -NEAR}, {3, 0}}}, {{16}}},
        // A hole touching the bottom edge at (5, 0), its corner a fraction of the tolerance
        // above it at 3: put into the edge, that corner makes the hole pass two points of
        // the outer ring, half of it outside. Cut along the edge between, its inside half
        // is a notch, and the half outside bounds nothing.
        AssemblyCase{"HoleThroughTwoPointsOfItsOuterRing",
                     {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 0}, {4, -1}, {3, NEAR}, {4, 1}}},
                     {{99 - 2 * NEAR}}}),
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

struct CrossingCase {
    const char* name;
    Ring a;
    Ring b;
    Points onBoth;  // the nodes both boundaries pass, in the order a passes them
};

void PrintTo(const CrossingCase& entry, std::ostream* out) { *out << entry.name; }

class CrossingTableTest : public ::testing::TestWithParam<CrossingCase> {};

// Each node where the boundaries meet is passed once, in order along each edge, whichever
// way the edge runs; a shared stretch gives its two ends.
TEST_P(CrossingTableTest, PassesEachMeetingOnceInOrderAlongA)
{
    const CrossingTable table = BuildCrossingTable(GetParam().a, GetParam().b);
    Points onBoth;
    for (const BoundaryPoint& entry : table.boundaryA)
        if (table.onBoth[entry.node])
            onBoth.push_back(table.nodes[entry.node].point);
    EXPECT_TRUE(SamePoints(onBoth, GetParam().onBoth));
}

// A box below the x axis, its first edge from the origin along the axis: the other ring
// meets it there.
Ring Below(double length) { return {{0, 0}, {length, 0}, {length, -10}, {0, -10}}; }

// A point this far beside a line lies on it.
constexpr double HAIR = 1e-9;
// Farther from each other than the tolerance: two points, and no shared stretch.
constexpr double APART = 2e-5;

INSTANTIATE_TEST_SUITE_P(
    Table, CrossingTableTest,
    ::testing::Values(
        CrossingCase{"ProperCrossings", Box(0, 0, 10, 10), Box(5, -5, 15, 5), {{5, 0}, {10, 5}}},
        CrossingCase{
            "Diagonals", {{0, 0}, {2, 2}, {-1, 3}}, {{0, 2}, {2, 0}, {3, 3}}, {{1, 1}, {1, 7.0 / 3}}},
        CrossingCase{"ParallelEdges", Box(0, 0, 10, 1), Box(0, 2, 10, 3), {}},
        CrossingCase{"MissBeyondBothEnds", {{0, 0}, {1, 1}, {0, 1}}, {{3, 0}, {4, -1}, {4, 0}}, {}},
        // A vertex a hair beyond the other's edge, at either end of its own edge.
        CrossingCase{"VertexAHairPastTheEndOfAnEdge",
                     {{0, 0}, {10, 10}, {0, 10}},
                     {{10 + HAIR, 0}, {10 + HAIR, 20}, {20, 10}},
                     {{10, 10}}},
        CrossingCase{"VertexAHairBeforeTheStartOfAnEdge",
                     {{0, 0}, {10, 10}, {10, 0}},
                     {{-HAIR, -20}, {-HAIR, 20}, {-20, 0}},
                     {{0, 0}}},
        // Edges along each other: the shared stretch's ends.
        CrossingCase{"SameEdge", Below(10), Box(0, 0, 10, 10), {{0, 0}, {10, 0}}},
        CrossingCase{"SameEdgeTheOtherWay", Below(10), Clockwise(Box(0, 0, 10, 10)), {{0, 0}, {10, 0}}},
        CrossingCase{"PartlySharedEdge", Below(10), Box(5, 0, 15, 10), {{5, 0}, {10, 0}}},
        CrossingCase{"EdgeWithinAnEdge", Below(10), Box(2, 0, 3, 10), {{2, 0}, {3, 0}}},
        CrossingCase{"EdgesEndToEnd", Below(10), Box(10, 0, 20, 10), {{10, 0}}},
        CrossingCase{"ApartOnOneLine", Below(10), Box(11, 0, 20, 10), {}},
        CrossingCase{"EdgeCrossingAcross", Below(10), Box(4, -5, 6, 5), {{4, 0}, {6, 0}}},
        // The other ring's edge through a vertex gives that vertex once.
        CrossingCase{"EdgeThroughAVertex",
                     {{0, 5}, {20, 5}, {20, 20}, {0, 20}},
                     {{10, 5}, {15, 0}, {15, 10}},
                     {{10, 5}, {15, 5}}},
        // Four crossings on each of two edges that run opposite ways.
        CrossingCase{"CombCrossedTwice",
                     {{0, 5}, {40, 5}, {40, 6}, {0, 6}},
                     {{10, 0}, {30, 0}, {30, 10}, {25, 10}, {25, 3}, {15, 3}, {15, 10}, {10, 10}},
                     {{10, 5}, {15, 5}, {25, 5}, {30, 5}, {30, 6}, {25, 6}, {15, 6}, {10, 6}}},
        // An edge of the other ring shorter than the tolerance across a's edge: one node.
        CrossingCase{"EdgeShorterThanTheToleranceAcrossAnEdge",
                     Below(10),
                     {{5, -1e-6}, {5, 1e-6}, {5, 10}, {4, 10}},
                     {{5, 0}}},
        // A square whose first corner lies a hair above the edge it shares: the stretch
        // keeps both its ends (rounding once put the neighbouring edge's end outside the
        // walked edge, and the shared stretch lost its first end).
        CrossingCase{"SharedStretchAHairOffItsLine",
                     {{0, 0}, {20, 0}, {20, 10}, {0, 10}},
                     {{5, HAIR}, {15, 0}, {15, 5}, {5, 5}},
                     {{5, 0}, {15, 0}}},
        CrossingCase{"NeighbourOfASharedStretchEndsOnIt",
                     {{0, 0}, {20, 0}, {20, 10}, {0, 10}},
                     {{5, 0}, {15, 0}, {15, 5}, {5, 5}},
                     {{5, 0}, {15, 0}}},
        // Nearly parallel edges a few tolerances apart at their ends keep their crossing
        // (edges at an angle of 1e-6 once looked like one line by the angle of their unit
        // vectors, and the crossing was skipped as an overlap); parallel ones that far
        // apart meet nowhere.
        CrossingCase{"NearlyParallelEdgesCross",
                     {{0, 0}, {100, 0}, {100, -10}, {0, -10}},
                     {{0, -5e-5}, {100, 5e-5}, {100, 10}, {0, 10}},
                     {{0, 0}, {50, 0}, {0, -5e-5}}},
        CrossingCase{"ParallelEdgesJustOverTheToleranceApart",
                     {{0, 0}, {100, 0}, {100, -10}, {0, -10}},
                     {{0, APART}, {100, APART}, {100, 10}, {0, 10}},
                     {}},
        // Corners closer than the tolerance are one node of both.
        CrossingCase{"CornersWithinTheToleranceAreOneNode",
                     Box(0, 0, 10, 10),
                     Box(10 + 4e-6, 10 + 4e-6, 20, 20),
                     {{10, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WalkCase {
    const char* name;
    Ring a;
    Ring b;
    std::vector<Points> chains;  // a's boundary inside b, in the order of a's walk
};

void PrintTo(const WalkCase& entry, std::ostream* out) { *out << entry.name; }

class WalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkTest, CutsTheBoundaryIntoChains)
{
    const ClipResult clip = ClipRings(GetParam().a, GetParam().b);
    const std::vector<Points>& expected = GetParam().chains;
    ASSERT_EQ(clip.walkOfA.ChainCount(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(SamePoints(clip.walkOfA.Chain(k), expected[k])) << "chain " << k;
    // Each kept stretch names the chain that runs along it.
    for (std::size_t s = 0; s < clip.walkOfA.stretches.size(); ++s) {
        const WalkStretch& stretch = clip.walkOfA.stretches[s];
        if (stretch.chain < 0)
            continue;
        const std::span<const Vector_2D> chain = clip.walkOfA.Chain(static_cast<std::size_t>(stretch.chain));
        bool along = false;
        for (std::size_t i = 0; i < chain.size(); ++i)
            along = along || (Distance(chain[i], stretch.from) < TOLERANCE_2D &&
                              Distance(chain[(i + 1) % chain.size()], stretch.to) < TOLERANCE_2D);
        EXPECT_TRUE(along) << "stretch " << s << " is not along chain " << stretch.chain;
    }
}

const Ring LOWER_RIGHT = Box(5, -5, 15, 5);
// A U open upwards between x = 10 and x = 20 above y = 5.
const Ring U_SHAPE{{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}, {10, 5}, {10, 10}, {0, 10}};

INSTANTIATE_TEST_SUITE_P(
    Table, WalkTest,
    ::testing::Values(
        WalkCase{"AInsideB", Box(2, 2, 8, 8), Box(0, 0, 10, 10), {{{2, 2}, {8, 2}, {8, 8}, {2, 8}}}},
        WalkCase{"Disjoint", Box(0, 0, 10, 10), Box(20, 0, 30, 10), {}},
        WalkCase{"BInsideA", Box(0, 0, 10, 10), Box(2, 2, 8, 8), {}},
        WalkCase{"FirstPointOutside", Box(0, 0, 10, 10), LOWER_RIGHT, {{{5, 0}, {10, 0}, {10, 5}}}},
        // A run across a's first point is one chain, from where it starts before that point.
        WalkCase{"FirstPointInside",
                 {{10, 0}, {10, 10}, {0, 10}, {0, 0}},
                 LOWER_RIGHT,
                 {{{5, 0}, {10, 0}, {10, 5}}}},
        WalkCase{"EdgeDipsOutAndBack",
                 {{5, 8}, {25, 8}, {25, 2}, {5, 2}},
                 U_SHAPE,
                 {{{20, 8}, {25, 8}, {25, 2}, {5, 2}, {5, 8}, {10, 8}}}},
        // The crossing at the first point is the point itself; the closing edge runs along
        // b's boundary, with both interiors on the same side, and goes on into the chain
        // inside b.
        WalkCase{"CrossingAtTheFirstPoint",
                 {{5, 0}, {10, 0}, {10, 10}, {5, 10}},
                 LOWER_RIGHT,
                 {{{5, 5}, {5, 0}, {10, 0}, {10, 5}}}},
        WalkCase{"EdgeShorterThanTheTolerance",
                 {{2, 2}, {8, 2}, {8, 2.000001}, {8, 8}, {2, 8}},
                 Box(0, 0, 10, 10),
                 {{{2, 2}, {8, 2}, {8, 8}, {2, 8}}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct JoinCase {
    const char* name;
    Points nodes;
    std::vector<KeptStretch> stretches;
    std::vector<Points> pieces;
};

void PrintTo(const JoinCase& entry, std::ostream* out) { *out << entry.name; }

class JoinTest : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinTest, LinksTheStretchesAtTheirNodes)
{
    std::vector<Node> nodes;
    for (const Vector_2D& point : GetParam().nodes)
        nodes.push_back({point, -1, -1, point});
    const std::vector<Piece> pieces = JoinPieces(GetParam().stretches, nodes, true);
    ASSERT_EQ(pieces.size(), GetParam().pieces.size());
    for (std::size_t k = 0; k < pieces.size(); ++k)
        EXPECT_TRUE(SamePoints(pieces[k].ring, GetParam().pieces[k])) << "piece " << k;
}

constexpr ChainRef A0{Input::A, 0};
constexpr ChainRef A1{Input::A, 1};
constexpr ChainRef A2{Input::A, 2};
constexpr ChainRef B0{Input::B, 0};
const Points SQUARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// A triangle a little thinner than the tolerance at its points, and where a ring that
// passed its first node twice, on two edges, leaves and reaches that node: at their own
// places, less than the tolerance from it, the piece is 1.6 tolerances wide.
constexpr double T = TOLERANCE_2D;
const Points THIN_TRIANGLE{{0, 0}, {-2.2 * T, 0}, {-1.2 * T, -1.2 * T}};
constexpr Vector_2D REACHED{0.2 * T, -0.86 * T};
constexpr Vector_2D LEFT{-0.3 * T, 0.75 * T};

INSTANTIATE_TEST_SUITE_P(
    Table, JoinTest,
    ::testing::Values(
        JoinCase{"NoStretches", SQUARE, {}, {}},
        JoinCase{
            "ThreeChainsCloseInOnePass",
            SQUARE,
            {{0, 1, A0, {}, {}, {}}, {1, 2, A1, {}, {}, {}}, {2, 3, A2, {}, {}, {}}, {3, 0, A2, {}, {}, {}}},
            {SQUARE}},
        // Both walks pass the crossings as the same nodes.
        JoinCase{
            "ChainsOfBothWalksMeetAtTheirNodes",
            {{10, 5}, {10, 10}, {5, 10}, {5, 5}},
            {{0, 1, A0, {}, {}, {}}, {1, 2, A0, {}, {}, {}}, {2, 3, B0, {}, {}, {}}, {3, 0, B0, {}, {}, {}}},
            {{{10, 5}, {10, 10}, {5, 10}, {5, 5}}}},
        // Two nodes enclose nothing.
        JoinCase{"ThereAndBackEnclosesNothing", SQUARE, {{0, 1, A0, {}, {}, {}}, {1, 0, B0, {}, {}, {}}}, {}},
        // Stretches that end where nothing goes on make no piece of their own.
        JoinCase{"OpenEndsCloseNothing", SQUARE, {{0, 1, A0, {}, {}, {}}, {2, 3, B0, {}, {}, {}}}, {}},
        JoinCase{"ThinnerThanTheToleranceLeftOut",
                 THIN_TRIANGLE,
                 {{0, 1, B0, {}, {}, {}}, {1, 2, B0, {}, {}, {}}, {2, 0, B0, {}, {}, {}}},
                 {}},
        JoinCase{"WideAtEachPassOwnPlaceKeptThere",
                 THIN_TRIANGLE,
                 {{0, 1, B0, {}, LEFT, {}}, {1, 2, B0, {}, {}, {}}, {2, 0, B0, {}, {}, REACHED}},
                 {{REACHED, LEFT, THIN_TRIANGLE[1], THIN_TRIANGLE[2]}}},
        // Two loops touching at the origin, turning against the join's sense, so
        // that the walk round the first turns into the second there: each is a
        // piece, passing the origin once.
        JoinCase{"LoopsTouchingAtANodeAreTwoPieces",
                 {{0, 0}, {10, 10}, {10, 0}, {-10, -10}, {-10, 0}},
                 {{1, 2, A0, {}, {}, {}},
                  {2, 0, A0, {}, {}, {}},
                  {0, 3, B0, {}, {}, {}},
                  {3, 4, B0, {}, {}, {}},
                  {4, 0, B0, {}, {}, {}},
                  {0, 1, A0, {}, {}, {}}},
                 {{{0, 0}, {-10, -10}, {-10, 0}}, {{10, 10}, {10, 0}, {0, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A piece's corner where it turns from the boundary it arrives along, at vertex p, to the
// one it leaves along, at vertex q, the two within the tolerance of each other.
struct CornerCase {
    const char* name;
    EdgeEnds pIn;
    EdgeEnds pOut;
    EdgeEnds qIn;
    EdgeEnds qOut;
    Points places;
};

void PrintTo(const CornerCase& entry, std::ostream* out) { *out << entry.name; }

class CornerTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerTest, RunsToWhereTheExactBoundariesCross)
{
    const CornerCase& c = GetParam();
    std::vector<Vector_2D> points;
    for (const CornerPlace& place : CornerPlaces(c.pIn, c.pOut, {1, -1}, c.qIn, c.qOut, {-1, 1}))
        points.push_back(place.point);
    EXPECT_TRUE(SamePoints(points, c.places));
}

constexpr Vector_2D P{0, 0};
constexpr Vector_2D Q{0.5 * T, 0.5 * T};

INSTANTIATE_TEST_SUITE_P(
    Table, CornerTest,
    ::testing::Values(
        // The arriving boundary goes on past p and meets the leaving one before q.
        CornerCase{"CrossingBeyondPBeforeQ",
                   {{-10 * T, 0}, P},
                   {P, {10 * T, 0}},
                   {{0.5 * T, -5 * T}, Q},
                   {Q, {-10 * T, 5 * T}},
                   {P, {0.5 * T, 0}, Q}},
        // The leaving boundary has come past q where the arriving one, gone on past p, meets it.
        CornerCase{"CrossingBeyondBoth",
                   {{-10 * T, 0}, P},
                   {P, {0, 10 * T}},
                   {{5 * T, -5 * T}, Q},
                   {Q, {-10 * T, 3 * T}},
                   {P, {0, 0.5 * T + 2.5 * T / 21}}},
        // The boundaries only touch: through p, then q.
        CornerCase{"NoCrossing",
                   {{-10 * T, 0}, P},
                   {P, {0, -10 * T}},
                   {{10 * T, 0.5 * T}, Q},
                   {Q, {0.5 * T, 10 * T}},
                   {P, Q}}),
    [](const auto& info) { return std::string(info.param.name); });

// Of places within the tolerance of one another, the one farthest out from the piece stays,
// whichever way the piece runs; places farther apart all stay.
TEST(CornerTest, OutermostOfClosePlacesStaysEitherWay)
{
    const Vector_2D before{-10 * T, 0};
    const Vector_2D after{0, 10 * T};
    const std::vector<CornerPlace> close{{P, {}}, {{0.5 * T, 0}, {}}, {Q, {}}};
    std::vector<CornerPlace> forwards = close;
    KeepOutermostOfClosePlaces(forwards, before, after, true);
    std::vector<CornerPlace> backwards(close.rbegin(), close.rend());
    KeepOutermostOfClosePlaces(backwards, after, before, false);
    for (const std::vector<CornerPlace>* kept : {&forwards, &backwards}) {
        ASSERT_EQ(kept->size(), 1u);
        EXPECT_EQ(kept->front().point.m_x, 0.5 * T);
        EXPECT_EQ(kept->front().point.m_y, 0.0);
    }
    std::vector<CornerPlace> apart{{P, {}}, {{1.5 * T, 0}, {}}};
    KeepOutermostOfClosePlaces(apart, before, after, true);
    EXPECT_EQ(apart.size(), 2u);
}

}  // namespace
}  // namespace clipora
