#include <gtest/gtest.h>

#include <string>

#include "control/wkt_ring.h"

namespace clipora {
namespace {

TEST(WktRing, APolygonGivesItsOuterRingWithoutTheClosingPoint)
{
    const WktReading read = ReadWktRing("POLYGON((100 100, 200 100, 200 200, 100 200, 100 100))");
    ASSERT_EQ(read.problem, "");
    ASSERT_EQ(read.ring.size(), 4u);
    EXPECT_EQ(read.ring[1].m_x, 200.0);
    EXPECT_EQ(read.ring[3].m_y, 200.0);
}

TEST(WktRing, AnUnclosedRingKeepsAllItsPoints)
{
    const WktReading read = ReadWktRing("polygon((0 0, 10.5 0, 0 7.25))");
    ASSERT_EQ(read.problem, "");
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
          Case{"POLYGON((0 0, 9 0, 0 9, 0 0), (1 1, 2 1, 1 2, 1 1))",
               "the WKT polygon has holes; a scene polygon is one ring"},
          Case{"POLYGON EMPTY", "the WKT polygon has no points"}}) {
        const WktReading read = ReadWktRing(c.text);
        EXPECT_TRUE(read.ring.empty()) << c.text;
        EXPECT_EQ(read.problem.rfind(c.startsWith, 0), 0u) << c.text << ": " << read.problem;
    }
}

}  // namespace
}  // namespace clipora
