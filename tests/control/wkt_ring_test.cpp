/*
 * Checks the reading of WKT text into a first ring and a list of further rings, each with its
 * role. A reading that succeeds has an empty problem text; a refused one has a reason and no
 * points in its first ring. Keywords are taken in upper or lower case.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "control/wkt_ring.h"

namespace clipora {
namespace {

TEST(WktRing, APolygonGivesItsOuterRingWithoutTheClosingPoint)
{
    const WktReading read = ReadWktRing("POLYGON((100 100, 200 100, 200 200, 100 200, 100 100))");
    // An assertion, so that a refused text ends the test before the ring is indexed.
    ASSERT_EQ(read.problem, "");
    ASSERT_EQ(read.ring.size(), 4u);
    EXPECT_EQ(read.ring[1].m_x, 200.0);
    EXPECT_EQ(read.ring[3].m_y, 200.0);
}

TEST(WktRing, AnUnclosedRingKeepsAllItsPoints)
{
    const WktReading read = ReadWktRing("polygon((0 0, 10.5 0, 0 7.25))");
    ASSERT_EQ(read.problem, "");
    // The last point differs from the first, so there is no closing point to drop.
    EXPECT_EQ(read.ring.size(), 3u);
    EXPECT_EQ(read.ring[2].m_y, 7.25);
}

TEST(WktRing, BadTextIsRefusedWithAReason)
{
    struct Case {
        const char* text;
        const char* startsWith;
    };
    for (const Case& c :
         {Case{"POLYGON((0 0, 1 x, 0 1))", "not a WKT polygon: "},
          Case{"LINESTRING(0 0, 1 1)", "not a WKT polygon: "}, Case{"", "not a WKT polygon: "},
          Case{"MULTIPOLYGON(((0 0, 9 0, 0 9, 0 0)), ((1 1, 2 x, 1 2)))", "not a WKT multipolygon: "},
          Case{"MULTIPOLYGON EMPTY", "the WKT polygon has no points"},
          Case{"POLYGON EMPTY", "the WKT polygon has no points"}}) {
        // In the first multipolygon the bad number comes after a complete first part, so the ring
        // must come back empty even when some of the text was readable.
        const WktReading read = ReadWktRing(c.text);
        EXPECT_TRUE(read.ring.empty()) << c.text;
        // rfind from position 0 can match only at the start, which makes this a prefix test; the
        // wording after the prefix is left open.
        EXPECT_EQ(read.problem.rfind(c.startsWith, 0), 0u) << c.text << ": " << read.problem;
    }
}

// Holes and parts come in the order written, each without its closing point; how they lie
// against one another is the polygon set's check, not the reader's.
TEST(WktRing, HolesAndPartsFollowTheFirstRingInTheOrderWritten)
{
    struct Case {
        const char* text;
        std::vector<RingRole> roles;
        std::vector<std::size_t> sizes;
    };
    // Roles and sizes describe the rings after the first, whose four points are checked apart. The
    // third text flattens two parts with a hole each into Hole, Part, Hole, so a hole belongs to
    // the closest outer ring before it.
    const Case cases[] = {
        {"POLYGON((0 0, 90 0, 90 90, 0 90, 0 0), (10 10, 20 10, 10 20, 10 10), (50 50, 60 50, 50 60))",
         {RingRole::Hole, RingRole::Hole},
         {3, 3}},
        {"MULTIPOLYGON(((0 0, 90 0, 90 90, 0 90, 0 0)), ((100 0, 120 0, 120 20, 100 0)))",
         {RingRole::Part},
         {3}},
        {"multipolygon(((0 0, 90 0, 90 90, 0 90), (10 10, 20 10, 10 20)), ((100 0, 120 0, 120 20), (105 2, "
         "115 "
         "2, 115 12)))",
         {RingRole::Hole, RingRole::Part, RingRole::Hole},
         {3, 3, 3}},
        {"  MULTIPOLYGON(((0 0, 90 0, 90 90, 0 90)))", {}, {}},
    };
    for (const Case& c : cases) {
        const WktReading read = ReadWktRing(c.text);
        ASSERT_EQ(read.problem, "") << c.text;
        EXPECT_EQ(read.ring.size(), 4u) << c.text;
        ASSERT_EQ(read.more.size(), c.roles.size()) << c.text;
        for (std::size_t k = 0; k < c.roles.size(); ++k) {
            // The first ring is not in the list, so entry k is ring k + 2 of the text, counted
            // from 1.
            EXPECT_EQ(read.more[k].role, c.roles[k]) << c.text << ", ring " << k + 2;
            EXPECT_EQ(read.more[k].points.size(), c.sizes[k]) << c.text << ", ring " << k + 2;
        }
    }
}

}  // namespace
}  // namespace clipora
