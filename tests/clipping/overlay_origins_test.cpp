#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "clipping/overlay.h"
#include "polygon_text.h"

namespace clipora {
namespace {

// The origins of a result's edges in a line: "a0:1:2" is a's polygon 0, ring 1 (its first
// hole; ring 0 is the outer ring), edge 2, and "+n" says that the cleaning merged n given
// edges from that one on into the edge the result runs along. Rings are separated by "; ",
// polygons by " | ".
std::string OriginsText(const OverlayResult& result)
{
    std::ostringstream text;
    const auto ring = [&text](const std::vector<EdgeOrigin>& origins) {
        for (std::size_t e = 0; e < origins.size(); ++e) {
            const EdgeOrigin& o = origins[e];
            text << (e > 0 ? " " : "") << (o.input == Input::A ? "a" : "b") << o.polygon << ":" << o.hole + 1
                 << ":" << o.edge;
            if (o.count > 1)
                text << "+" << o.count;
        }
    };
    for (std::size_t p = 0; p < result.edgeOrigins.size(); ++p) {
        text << (p > 0 ? " | " : "");
        ring(result.edgeOrigins[p].outer);
        for (const std::vector<EdgeOrigin>& hole : result.edgeOrigins[p].holes) {
            text << "; ";
            ring(hole);
        }
    }
    return text.str();
}

struct OriginsCase {
    const char* name;
    const char* a;
    const char* b;
    Operation operation;
    const char* origins;
};

void PrintTo(const OriginsCase& entry, std::ostream* out) { *out << entry.name; }

class OverlayOriginsTest : public ::testing::TestWithParam<OriginsCase> {};

TEST_P(OverlayOriginsTest, NamesTheGivenEdgeOfEveryResultEdge)
{
    const OriginsCase& entry = GetParam();
    const OverlayResult result = Overlay(ReadPolygonText(entry.a), ReadPolygonText(entry.b), entry.operation);
    EXPECT_EQ(OriginsText(result), entry.origins);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverlayOriginsTest,
    ::testing::Values(
        OriginsCase{"TwoSquares", "POLYGON((0 0,10 0,10 10,0 10,0 0))", "POLYGON((5 5,15 5,15 15,5 15,5 5))",
                    Operation::Intersection, "a0:0:1 a0:0:2 b0:0:3 b0:0:0"},
        // The hole is given counter-clockwise: turned, its edges still carry the given numbers.
        OriginsCase{"SquareWithAHoleAgainstABar", "POLYGON((0 0,10 0,10 10,0 10,0 0),(3 3,7 3,7 7,3 7,3 3))",
                    "POLYGON((5 4,15 4,15 6,5 6,5 4))", Operation::Difference,
                    "a0:0:0 a0:0:1 b0:0:0 a0:1:1 a0:1:0 a0:1:3 a0:1:2 a0:1:1 b0:0:2 a0:0:1 a0:0:2 a0:0:3"},
        OriginsCase{"UnionOfTwoParts", "MULTIPOLYGON(((0 0,4 0,4 4,0 4,0 0)),((6 0,10 0,10 4,6 4,6 0)))",
                    "POLYGON((2 1,8 1,8 3,2 3,2 1))", Operation::Union,
                    "a0:0:0 a0:0:1 b0:0:0 a1:0:3 a1:0:0 a1:0:1 a1:0:2 a1:0:3 b0:0:2 a0:0:1 a0:0:2 a0:0:3"},
        OriginsCase{"Difference", "POLYGON((0 0,10 0,10 10,0 10,0 0))", "POLYGON((5 -5,15 -5,15 5,5 5,5 -5))",
                    Operation::Difference, "a0:0:0 b0:0:3 b0:0:2 a0:0:1 a0:0:2 a0:0:3"},
        // Given clockwise, with a vertex in the middle of its lower edge and one closer than
        // the tolerance to the corner before it: the cleaning drops both.
        OriginsCase{"CleaningMergedEdges", "POLYGON((0 0,0 10,10 10,10 0.000001,10 0,5 0,0 0))",
                    "POLYGON((2 -5,12 -5,12 5,2 5,2 -5))", Operation::Intersection,
                    "a0:0:2+2 b0:0:2 b0:0:3 a0:0:4+2"},
        // Both walks run along the shared edges: each names the input whose walk kept it.
        OriginsCase{"SquareAgainstItself", "POLYGON((0 0,10 0,10 10,0 10,0 0))",
                    "POLYGON((0 0,10 0,10 10,0 10,0 0))", Operation::Intersection,
                    "a0:0:0 a0:0:1 a0:0:2 a0:0:3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clipora
