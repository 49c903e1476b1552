#include "clipping/clip_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

#include "geometry/polygon_set_problem.h"
#include "geometry/ring_measures.h"
#include "geometry/ring_problem.h"
#include "reference/boost_area.h"

namespace clipora {
namespace {

double TotalArea(const ClipResult& result)
{
    double area = 0.0;
    for (const Piece& piece : result.pieces)
        area += RingArea(piece.ring);
    return area;
}

// Each piece passes the ring check, and all of them the set check: what the clip gives
// out, the program takes back.
void ExpectValidPieces(const ClipResult& result)
{
    PolygonSet set;
    for (const Piece& piece : result.pieces) {
        const auto problem = RingProblem(piece.ring);
        EXPECT_FALSE(problem) << *problem;
        EXPECT_EQ(piece.sources.size(), piece.ring.size());
        set.push_back({piece.ring, {}});
    }
    const auto problem = PolygonSetProblem(set);
    EXPECT_FALSE(problem) << *problem;
}

// The exact intersection, within the tolerance band, in both argument orders, with the
// same number of pieces, all of them valid.
void ExpectIntersection(const Ring& a, const Ring& b, double area, std::size_t pieces)
{
    const double band = TOLERANCE_2D * (RingPerimeter(a) + RingPerimeter(b));
    const ClipResult ab = ClipRings(a, b);
    const ClipResult ba = ClipRings(b, a);
    EXPECT_NEAR(TotalArea(ab), area, band);
    EXPECT_NEAR(TotalArea(ba), area, band);
    EXPECT_EQ(ab.pieces.size(), pieces);
    EXPECT_EQ(ba.pieces.size(), pieces);
    ExpectValidPieces(ab);
    ExpectValidPieces(ba);
}

Ring Shifted(const Ring& ring, const Vector_2D& by)
{
    Ring out;
    for (const Vector_2D& p : ring)
        out.push_back(p + by);
    return out;
}

Ring Turned(const Ring& ring, double angle)
{
    Ring out;
    for (const Vector_2D& p : ring)
        out.emplace_back(p.m_x * std::cos(angle) - p.m_y * std::sin(angle),
                         p.m_x * std::sin(angle) + p.m_y * std::cos(angle));
    return out;
}

Ring Reversed(Ring ring)
{
    std::reverse(ring.begin(), ring.end());
    return ring;
}

::testing::AssertionResult SameRing(std::span<const Vector_2D> actual, const Ring& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (Distance(actual[i], expected[i]) > 1e-9)
            return ::testing::AssertionFailure()
                   << "point " << i << " is (" << actual[i].m_x << ", " << actual[i].m_y << ")";
    return ::testing::AssertionSuccess();
}

const Ring SQUARE{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const Ring L_SHAPE{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};

TEST(ClipRingsTest, OverlappingSquares)
{
    const ClipResult result = ClipRings(SQUARE, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    ASSERT_EQ(result.pieces.size(), 1u);
    EXPECT_TRUE(SameRing(result.pieces[0].ring, Ring{{10, 5}, {10, 10}, {5, 10}, {5, 5}}));
    ASSERT_EQ(result.walkOfA.ChainCount(), 1u);
    EXPECT_TRUE(SameRing(result.walkOfA.Chain(0), Ring{{10, 5}, {10, 10}, {5, 10}}));
    // b's chain runs across b's first point: one chain, from where it starts before it.
    ASSERT_EQ(result.walkOfB.ChainCount(), 1u);
    EXPECT_TRUE(SameRing(result.walkOfB.Chain(0), Ring{{5, 10}, {5, 5}, {10, 5}}));
    ASSERT_EQ(result.crossings.size(), 2u);
    EXPECT_EQ(result.crossings[0].point.m_x, 10.0);
    EXPECT_EQ(result.crossings[0].edgeA, 1u);
    EXPECT_EQ(result.crossings[0].edgeB, 0u);
    EXPECT_DOUBLE_EQ(result.crossings[0].tA, 0.5);
    EXPECT_EQ(result.crossings[0].walkOfA, Transition::Enters);
    EXPECT_EQ(result.crossings[1].walkOfA, Transition::Leaves);
    const std::vector<ChainRef>& chains = result.pieces[0].chains;
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0].input, Input::A);
    EXPECT_EQ(chains[1].input, Input::B);
    EXPECT_EQ(chains[1].index, 0u);
    ASSERT_EQ(result.walkOfA.stretches.size(), 6u);
    EXPECT_EQ(result.walkOfA.stretches[2].location, Location::Inside);
    EXPECT_EQ(result.walkOfA.stretches[2].chain, 0);
    EXPECT_EQ(result.walkOfA.stretches[4].location, Location::Outside);
}

// Each meeting of the boundaries is decided once, and both walks split at it.
TEST(ClipRingsTest, CrossingKinds)
{
    const ClipResult proper = ClipRings(SQUARE, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    for (const Crossing& crossing : proper.crossings)
        EXPECT_EQ(crossing.kind, CrossingKind::Proper);

    // b's corner (5, 0) on a's bottom edge, and the stretch from it to (10, 0) shared.
    const ClipResult overlap = ClipRings(SQUARE, {{5, 0}, {15, 0}, {15, 10}, {5, 10}});
    ASSERT_EQ(overlap.crossings.size(), 4u);
    EXPECT_EQ(overlap.crossings[0].kind, CrossingKind::OverlapEnd);  // (5, 0)
    EXPECT_DOUBLE_EQ(overlap.crossings[0].tA, 0.5);
    EXPECT_EQ(overlap.crossings[0].edgeB, 0u);
    EXPECT_EQ(overlap.crossings[1].kind, CrossingKind::OverlapEnd);  // (10, 0)
    EXPECT_EQ(overlap.crossings[0].walkOfA, Transition::Enters);
    std::size_t shared = 0;
    for (const WalkStretch& stretch : overlap.walkOfB.stretches)
        shared += stretch.location == Location::Shared ? 1 : 0;
    EXPECT_EQ(shared, 2u);

    // A corner of b touching a's edge from outside: met, but neither entered nor left.
    const ClipResult touch = ClipRings(SQUARE, {{5, 0}, {8, -5}, {2, -5}});
    ASSERT_EQ(touch.crossings.size(), 1u);
    EXPECT_EQ(touch.crossings[0].kind, CrossingKind::VertexOnEdge);
    EXPECT_EQ(touch.crossings[0].walkOfA, Transition::Touches);
    EXPECT_TRUE(touch.pieces.empty());
}

struct PairCase {
    const char* name;
    Ring a;
    Ring b;
    double area;
    std::size_t pieces;
};

class ClipRingsPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(ClipRingsPairTest, ExactInBothOrdersAndBothTurnings)
{
    const PairCase& c = GetParam();
    ExpectIntersection(c.a, c.b, c.area, c.pieces);
    ExpectIntersection(Reversed(c.a), c.b, c.area, c.pieces);
    ExpectIntersection(c.a, Reversed(c.b), c.area, c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClipRingsPairTest,
    ::testing::Values(
        PairCase{"Nested", SQUARE, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, 36.0, 1},
        PairCase{"Disjoint", SQUARE, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, 0.0, 0},
        PairCase{"TouchingAtAVertex", SQUARE, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, 0.0, 0},
        PairCase{"TouchingAlongAnEdge", SQUARE, {{10, 2}, {20, 2}, {20, 8}, {10, 8}}, 0.0, 0},
        PairCase{"Identical", L_SHAPE, L_SHAPE, 300.0, 1},
        PairCase{
            "OtherStartVertex", L_SHAPE, {{10, 10}, {10, 20}, {0, 20}, {0, 0}, {20, 0}, {20, 10}}, 300.0, 1},
        PairCase{"SharingAHalfEdge", SQUARE, {{5, 0}, {15, 0}, {15, 10}, {5, 10}}, 50.0, 1},
        PairCase{"InsideTouchingTheBoundary", SQUARE, {{0, 2}, {5, 2}, {5, 8}, {0, 8}}, 30.0, 1},
        PairCase{"NotchedSquareOverAnL",
                 L_SHAPE,
                 {{5, 5}, {30, 5}, {30, 30}, {5, 30}, {5, 15}, {15, 15}, {15, 12}, {5, 12}},
                 110.0,
                 2},
        // Two pieces that touch at (140, 170) stay two, whatever vertex a starts at.
        PairCase{"PiecesTouchingAtACorner",
                 {{140, 170}, {160, 160}, {130, 180}},
                 {{150, 160}, {150, 170}, {140, 170}, {140, 180}, {90, 200}},
                 100.0 / 3.0,
                 2},
        PairCase{"PiecesTouchingAtACornerOtherStart",
                 {{160, 160}, {130, 180}, {140, 170}},
                 {{150, 160}, {150, 170}, {140, 170}, {140, 180}, {90, 200}},
                 100.0 / 3.0,
                 2},
        PairCase{"TinySquares",
                 {{0, 0}, {0.002, 0}, {0.002, 0.002}, {0, 0.002}},
                 {{0.001, 0}, {0.003, 0}, {0.003, 0.002}, {0.001, 0.002}},
                 2e-6,
                 1},
        PairCase{"LongStrips",
                 {{0, 0}, {3.2e7, 0}, {3.2e7, 4}, {0, 4}},
                 {{3.2e7 - 3.625, 0}, {6.4e7, 0}, {6.4e7, 4}, {3.2e7 - 3.625, 4}},
                 14.5,
                 1},
        PairCase{"NearlyCollinearBumpStays",
                 {{0, 0}, {250, 0.004}, {500, 0}, {500, 10}, {0, 10}},
                 {{0, -10}, {500, -10}, {500, 0.001}, {0, 0.001}},
                 0.0625,
                 2},
        // b's side zigzags across a's edge x = 500, its vertices a few tolerances either
        // side: the piece inside a, drawn at b's vertices, passes within the tolerance of
        // its own corner, and runs along the edge instead.
        PairCase{"ZigzagAcrossAnEdge",
                 {{500, 400}, {600, 400}, {600, 600}, {500, 600}},
                 {{499.999974, 510},
                  {500.00003, 510.000137},
                  {500.000013, 510.000274},
                  {500.000006, 510.000411},
                  {499.999996, 510.000548},
                  {450, 510.000548},
                  {450, 510}},
                 3.973e-9,
                 1},
        // b's corner within the tolerance of a's sliver tip folds the piece back along
        // itself, at its points and at the exact ones: it is cut there.
        PairCase{"VertexBesideASliverTip",
                 {{595, 500.2}, {594, 500.6}, {500, 500}, {594, 499.4}, {595, 499.8}},
                 {{598, 200}, {885, 458}, {849, 525}, {499.9999901, 499.9999854}},
                 57.2,
                 1},
        // Nodes merged within the tolerance draw a's boundary off a's ring as given. A
        // stretch of b that neither of its ends decides, read against the ring as given,
        // once came out inside where that boundary has it outside, changing sides where
        // the boundaries do not meet, and left a second piece.
        PairCase{"StretchReadAgainstTheMergedBoundary",
                 {{299.9999744, 699.9999915},
                  {299.9999761, 700.0000341},
                  {299.9999926, 700.0000413},
                  {300.0000028, 700.0000378}},
                 {{299.9999661, 700.0000219},
                  {299.9999837, 700.0000387},
                  {299.9999948, 700.0000422},
                  {300.0000225, 700.0000377},
                  {300.0000344, 699.9999701},
                  {300.0000255, 699.9999637}},
                 5.387484785e-10,
                 1},
        // b's notch comes 0.96 tolerances from a's edge: the exact piece has a neck that
        // narrow there. The piece below it is wide enough only at the exact places, the
        // one above at b's vertices: drawn so, they ran along each other. Settled together
        // they are two pieces that touch at the neck.
        PairCase{"NeckNarrowerThanTheToleranceBetweenTwoPieces",
                 {{299.9998925330, 200.0000383370},
                  {299.9998512440, 200.0000373560},
                  {299.9998656370, 199.9999935050},
                  {299.9998750750, 199.9999434100},
                  {299.9999452280, 199.9999457030},
                  {300.0000000000, 199.9998000000},
                  {300.0000000000, 200.0002000000}},
                 {{299.9998722650, 200.0001093910},
                  {299.9998942570, 200.0001079970},
                  {299.9998639220, 200.0000265500},
                  {299.9999071850, 200.0000106500},
                  {299.9998764620, 199.9999879700},
                  {299.9998841660, 199.9999580280},
                  {299.9998626450, 199.9999285350},
                  {299.9997000000, 199.9999000000},
                  {299.9997000000, 200.0001200000}},
                 1.00916e-9,
                 2},
        // b dips below a's edge between two pieces, its two crossings 0.91 tolerances
        // apart and merged: the edge from the merged node comes within the tolerance of
        // the next piece's corner. Settled together, the two touch at the node.
        PairCase{"MergedCrossingsBringAnEdgeNearTheNextPiece",
                 {{300.0005500000, 200.0006319610},
                  {300.0010000000, 200.0009675141},
                  {300.0007700000, 200.0011000000}},
                 {{300.0007965153, 200.0008306518},
                  {300.0008087064, 200.0007972228},
                  {300.0007698964, 200.0008321897},
                  {300.0007865120, 200.0007928272},
                  {300.0007771662, 200.0007882806},
                  {300.0007524310, 200.0008043723},
                  {300.0007436082, 200.0007991243},
                  {300.0007398456, 200.0007870903},
                  {300.0007467015, 200.0007608161},
                  {300.0007124575, 200.0007896597},
                  {300.0007301871, 200.0007488032},
                  {300.0007156124, 200.0007512689},
                  {300.0006500000, 200.0006000000},
                  {300.0009000000, 200.0007500000}},
                 7.8997e-10,
                 3},
        // An arc of a a tolerance or less from b's edge at both ends, where a vertex of each
        // lies within the tolerance of the other: the piece between, drawn through the two
        // nodes halfway between those vertices, passes within the tolerance of its own
        // closing edge, and drawn at the rings' own vertices it does not.
        PairCase{"LensBetweenAnArcAndAnEdgeAtVertexPairs",
                 {{299.99995, 699.99997},
                  {299.999947, 700.000007},
                  {299.99995, 700.000017},
                  {299.999957, 700.000031},
                  {299.999973, 700.000044},
                  {299.999987, 700.00005},
                  {300.000006, 700.000051},
                  {300.000018, 700.000048},
                  {300.000034, 700.000038},
                  {300.000047, 700.000022},
                  {300.000052, 700.000007},
                  {300.00005, 699.99997}},
                 {{300.00002, 700.000044},
                  {300.000017, 700.000068},
                  {300.00002, 700.000104},
                  {299.999995, 700.000106},
                  {299.99996, 700.000077},
                  {299.999965, 700.000026}},
                 7.43e-10,
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A polygon against itself shifted or turned by a hair: a sliver less on every side.
TEST(ClipRingsTest, AgainstItselfMovedByAHair)
{
    const Ring star{{0, -50}, {12, -16}, {48, -15}, {19, 6},    {29, 40},
                    {0, 20},  {-29, 40}, {-19, 6},  {-48, -15}, {-12, -16}};
    for (const Ring& moved : {Shifted(star, {1e-4, 1e-4}), Shifted(star, {1e-7, 0}), Turned(star, 1e-6),
                              Turned(star, 1e-9), Turned(star, 1e-3)}) {
        ExpectIntersection(star, moved, reference::BoostIntersectionArea(star, moved), 1);
        ExpectIntersection(Reversed(star), moved, reference::BoostIntersectionArea(star, moved), 1);
    }
}

// Random star-shaped pairs, sometimes sharing the centre's vertices.
TEST(ClipRingsTest, RandomStarsMatchTheReference)
{
    std::mt19937 random(10);
    std::uniform_real_distribution<double> radius(10.0, 100.0);
    std::uniform_int_distribution<int> count(6, 60);
    std::uniform_real_distribution<double> offset(-60.0, 60.0);
    const auto star = [&](Vector_2D centre) {
        Ring ring;
        const int n = count(random);
        for (int k = 0; k < n; ++k) {
            const double angle = 2.0 * 3.141592653589793 * k / n;
            const double r = radius(random);
            ring.push_back(centre + Vector_2D(r * std::cos(angle), r * std::sin(angle)));
        }
        return ring;
    };
    for (int trial = 0; trial < 300; ++trial) {
        const Ring a = star({0, 0});
        const Ring b = star({offset(random), offset(random)});
        const double band = TOLERANCE_2D * (RingPerimeter(a) + RingPerimeter(b));
        const double expected = reference::BoostIntersectionArea(a, b);
        ASSERT_NEAR(TotalArea(ClipRings(a, b)), expected, band) << "trial " << trial;
        ASSERT_NEAR(TotalArea(ClipRings(b, a)), expected, band) << "trial " << trial;
    }
}

struct BadCase {
    const char* name;
    Ring ring;
    const char* problem;
};

class ClipRingsBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ClipRingsBadInputTest, RefusesNamingTheRing)
{
    const BadCase& c = GetParam();
    for (const bool first : {true, false}) {
        try {
            first ? ClipRings(c.ring, SQUARE) : ClipRings(SQUARE, c.ring);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string(first ? "ring a: " : "ring b: ") + c.problem);
        }
    }
}

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, ClipRingsBadInputTest,
    ::testing::Values(BadCase{"Empty", {}, "fewer than three distinct vertices"},
                      BadCase{"TwoPoints", {{0, 0}, {1, 0}, {1, 1e-7}}, "fewer than three distinct vertices"},
                      BadCase{
                          "ZeroArea", {{0, 0}, {1, 0}, {2, 0}}, "edges 1 and 3 fold back onto each other"},
                      BadCase{"ThinnerThanTheTolerance",
                              {{0, 0}, {100, 0}, {50, 5e-6}},
                              "edges 1 and 2 fold back onto each other"},
                      BadCase{"BowTie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, "edges 1 and 3 cross or touch"},
                      BadCase{"NotANumber", {{0, 0}, {10, 0}, {NOT_A_NUMBER, 10}}, "vertex 3: not a number"},
                      BadCase{"Infinite", {{0, 0}, {INFINITE, 0}, {10, 10}}, "vertex 2: not a finite number"},
                      // The square around the whole plane, where the tolerance means nothing.
                      BadCase{"BeyondTheLimit",
                              {{-1e155, -1e155}, {1e155, -1e155}, {1e155, 1e155}, {-1e155, 1e155}},
                              "vertex 1: coordinate -1e+155 is beyond ±1e+08, where the tolerance of 1e-05 "
                              "cannot be resolved"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clipora
