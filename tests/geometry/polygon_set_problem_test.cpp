/*
 * Checks how a set of polygons with holes is judged: a valid set yields nothing, another one a
 * line of text and the edges concerned. One table feeds two parameterised tests, the first
 * comparing the text, the second reading ring and edge numbers back out of it to compare with the
 * structured edges. The text counts from 1 and the structured form from 0, with hole -1 for an
 * outer ring. The last test covers the throwing form, which puts the input's name before the text.
 */
#include "geometry/polygon_set_problem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace clipora {
namespace {

// The order of the corners fixes the edge numbers the expected texts rely on: 1 is the side at y0,
// 2 at x1, 3 at y1 and 4 at x0.
Ring Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

struct SetCase {
    const char* name;
    PolygonSet set;
    const char* problem;  // null: valid
};

void PrintTo(const SetCase& entry, std::ostream* out) { *out << entry.name; }

class PolygonSetProblemTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(PolygonSetProblemTest, NamesThePolygonTheRingAndTheEdges)
{
    const auto problem = PolygonSetProblem(GetParam().set);
    if (GetParam().problem == nullptr)
        EXPECT_FALSE(problem.has_value()) << *problem;
    else
        EXPECT_EQ(problem.value_or("valid"), GetParam().problem);
}

// The fault names the edges its line names, with their rings, from 0; a fault of whole
// rings names none.
TEST_P(PolygonSetProblemTest, TheFaultNamesTheEdgesOfItsLine)
{
    const auto fault = PolygonSetFaultOf(GetParam().set);
    // Asserted, so that a missing fault ends the test before its text is read.
    ASSERT_EQ(fault.has_value(), GetParam().problem != nullptr);
    if (!fault)
        return;
    EXPECT_EQ(fault->text, GetParam().problem);
    // Reads the ring a text starts with and turns its numbers to count from 0; the edge is left
    // for the caller to fill in. "polygon 1, hole 2" gives polygon 0, hole 1, and "polygon 1,
    // outer ring" gives polygon 0, hole -1.
    const auto ringOf = [](const char* text) {
        unsigned polygon = 0;
        unsigned hole = 0;
        // The longer form has to be tried first, because the shorter pattern below would match a
        // hole's text too and lose the hole. Both numbers were read only if the result is 2.
        if (std::sscanf(text, "polygon %u, hole %u", &polygon, &hole) == 2)
            return SetEdge{polygon - 1, static_cast<int>(hole) - 1, 0};
        std::sscanf(text, "polygon %u", &polygon);
        return SetEdge{polygon - 1, -1, 0};
    };
    std::vector<SetEdge> expected;
    const std::string text = fault->text;
    unsigned first = 0;
    unsigned second = 0;
    if (const auto at = text.find(": edges ");
        at != std::string::npos &&
        std::sscanf(text.c_str() + at, ": edges %u and %u", &first, &second) == 2) {
        const SetEdge ring = ringOf(text.c_str());
        // Both edges belong to the one ring named at the start: "polygon 1, hole 2: edges 1 and 3"
        // gives edges 0 and 2 of polygon 0, hole 1.
        expected = {{ring.polygon, ring.hole, first - 1}, {ring.polygon, ring.hole, second - 1}};
    } else if (const auto edge = text.find(": edge "); edge != std::string::npos) {
        // Here the edges lie in two rings, and searching onwards from the first edge finds the
        // second ring's parts. "polygon 1, outer ring: edge 2 crosses polygon 5, outer ring, edge
        // 1" gives edge 1 of polygon 0 and edge 0 of polygon 4.
        const auto other = text.find(", edge ", edge + 1);
        std::sscanf(text.c_str() + edge, ": edge %u", &first);
        std::sscanf(text.c_str() + other, ", edge %u", &second);
        const auto otherRing = text.find("polygon", edge);
        const SetEdge one = ringOf(text.c_str());
        const SetEdge two = ringOf(text.c_str() + otherRing);
        expected = {{one.polygon, one.hole, first - 1}, {two.polygon, two.hole, second - 1}};
    }
    // Texts without edge numbers, such as "polygons 1 and 2 overlap" or a crossing "where they
    // touch", leave the expected list empty.
    EXPECT_EQ(fault->edges, expected);
}

// The first vertex meets the side x = 0 of the square Box(0, 0, 10, 10) at (0, 5), in the middle
// of an edge. One shared point is allowed.
const Ring TRIANGLE_HOLE_ON_THE_LEFT_EDGE{{0, 5}, {4, 3}, {4, 7}};

// Rings may meet at single points but not share a stretch of edge. Where several pairs of edges
// cross, the text names the earliest: the hole Box(5, 5, 15, 8) crosses the side x = 10 with its
// edges 1 and 3, and edge 1 is reported.
INSTANTIATE_TEST_SUITE_P(
    Table, PolygonSetProblemTest,
    ::testing::Values(
        SetCase{"Empty", {}, nullptr}, SetCase{"Square", {{Box(0, 0, 10, 10), {}}}, nullptr},
        SetCase{"SquareWithAHole", {{Box(0, 0, 10, 10), {Box(3, 3, 7, 7)}}}, nullptr},
        SetCase{"HoleTouchingItsOuterRing", {{Box(0, 0, 10, 10), {TRIANGLE_HOLE_ON_THE_LEFT_EDGE}}}, nullptr},
        SetCase{"HolesTouchingAtACorner", {{Box(0, 0, 10, 10), {Box(1, 1, 5, 5), Box(5, 5, 9, 9)}}}, nullptr},
        SetCase{"PartsTouchingAtACorner", {{Box(0, 0, 1, 1), {}}, {Box(1, 1, 2, 2), {}}}, nullptr},
        SetCase{"PartInTheOtherHole",
                {{Box(0, 0, 20, 20), {Box(5, 5, 15, 15)}}, {Box(8, 8, 12, 12), {}}},
                nullptr},
        SetCase{"OuterRingNotSimple",
                {{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}}},
                "polygon 1, outer ring: edges 1 and 3 cross or touch"},
        SetCase{"HoleNotSimple",
                {{Box(0, 0, 10, 10), {Box(1, 1, 2, 2), {{2, 2}, {8, 8}, {8, 2}, {2, 8}}}}},
                "polygon 1, hole 2: edges 1 and 3 cross or touch"},
        SetCase{"HoleOutsideItsOuterRing",
                {{Box(0, 0, 10, 10), {Box(20, 20, 30, 30)}}},
                "polygon 1, hole 1: not inside its outer ring"},
        SetCase{"HoleCrossingItsOuterRing",
                {{Box(0, 0, 10, 10), {Box(5, 5, 15, 8)}}},
                "polygon 1, outer ring: edge 2 crosses polygon 1, hole 1, edge 1"},
        SetCase{"HoleAlongItsOuterRing",
                {{Box(0, 0, 10, 10), {Box(0, 2, 5, 8)}}},
                "polygon 1, outer ring: edge 4 runs along polygon 1, hole 1, edge 4"},
        SetCase{"HolesOverlapping",
                {{Box(0, 0, 10, 10), {Box(1, 1, 6, 6), Box(2, 2, 4, 4)}}},
                "polygon 1: holes 1 and 2 overlap"},
        SetCase{"HoleInsideALaterHole",
                {{Box(0, 0, 10, 10), {Box(2, 2, 4, 4), Box(1, 1, 6, 6)}}},
                "polygon 1: holes 1 and 2 overlap"},
        SetCase{"PartInsideTheOther",
                {{Box(0, 0, 10, 10), {}}, {Box(2, 2, 4, 4), {}}},
                "polygons 1 and 2 overlap"},
        SetCase{"PartInsideALaterPart",
                {{Box(2, 2, 4, 4), {}}, {Box(0, 0, 10, 10), {}}},
                "polygons 1 and 2 overlap"},
        // Listed from right to left: of the two faults, the one of the earlier parts is named.
        SetCase{"PartsCrossingListedFromTheRight",
                {{Box(20, 0, 22, 2), {}},
                 {Box(10, 0, 12, 2), {}},
                 {Box(0, 0, 2, 2), {}},
                 {Box(1, 1, 3, 3), {}},
                 {Box(21, 1, 23, 3), {}}},
                "polygon 1, outer ring: edge 2 crosses polygon 5, outer ring, edge 1"},
        SetCase{"PartsSharingAnEdge",
                {{Box(0, 0, 1, 1), {}}, {Box(1, 0, 2, 1), {}}},
                "polygon 1, outer ring: edge 2 runs along polygon 2, outer ring, edge 4"},
        SetCase{"PartsCrossing",
                {{Box(0, 0, 2, 2), {}}, {Box(1, 1, 3, 3), {}}},
                "polygon 1, outer ring: edge 2 crosses polygon 2, outer ring, edge 1"},
        // The triangle enters the square at one corner and leaves it at the other, along its
        // diagonal: no edges cross.
        SetCase{"PartsCrossingWhereTheyTouch",
                {{Box(0, 0, 2, 2), {}}, {{{0, 0}, {2, 2}, {3, -1}}, {}}},
                "polygon 1, outer ring: crosses polygon 2, outer ring where they touch"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckPolygonSet, ThrowsNamingTheInput)
{
    // The first edge, (0, 0) to (10, 10), and the third, (10, 0) to (0, 10), cross at (5, 5).
    const PolygonSet bowTie{{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}}};
    try {
        CheckPolygonSet(bowTie, "b");
        // Reached only when nothing was thrown; without it an accepted bow tie would pass
        // unnoticed.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "b: polygon 1, outer ring: edges 1 and 3 cross or touch");
    }
    EXPECT_NO_THROW(CheckPolygonSet({{Box(0, 0, 1, 1), {}}}, "a"));
}

}  // namespace
}  // namespace clipora
