#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "clipping/overlay.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_measures.h"
#include "geometry/segment_distance.h"
#include "geometry/tolerance_frame.h"
#include "polygon_text.h"

namespace clipora {
namespace {

struct Expected {
    double area = 0.0;
    std::size_t polygons = 0;
    std::size_t holes = 0;
};

// The results in the catalogue's order: intersection, union, a - b, b - a, exclusive or.
enum Column { INTERSECTION, UNION, A_MINUS_B, B_MINUS_A, EXCLUSIVE_OR, COLUMNS };

struct OverlayCase {
    std::string name;
    std::string a;
    std::string b;
    std::array<Expected, COLUMNS> expected;
};

// Named, not dumped as bytes, where a case fails.
void PrintTo(const OverlayCase& entry, std::ostream* out) { *out << entry.name; }

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::vector<OverlayCase> ReadCatalogue()
{
    std::vector<OverlayCase> cases;
    std::ifstream file(CLIPORA_OVERLAY_CASES);
    std::string line;
    while (std::getline(file, line)) {
        if (Trimmed(line).empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream stream(line);
        for (std::string field; std::getline(stream, field, ';');)
            fields.push_back(Trimmed(field));
        OverlayCase entry;
        if (fields.size() != 3 + COLUMNS)
            entry.name = "malformed_line";
        else {
            entry.name = fields[0];
            entry.a = fields[1];
            entry.b = fields[2];
            for (std::size_t c = 0; c < COLUMNS; ++c) {
                std::istringstream numbers(fields[3 + c]);
                numbers >> entry.expected[c].area >> entry.expected[c].polygons >> entry.expected[c].holes;
            }
        }
        cases.push_back(entry);
    }
    return cases;
}

const std::vector<OverlayCase>& Catalogue()
{
    static const std::vector<OverlayCase> cases = ReadCatalogue();
    return cases;
}

PolygonSet Reversed(PolygonSet set)
{
    for (Polygon& polygon : set) {
        std::reverse(polygon.outer.begin(), polygon.outer.end());
        for (Ring& hole : polygon.holes)
            std::reverse(hole.begin(), hole.end());
    }
    return set;
}

// What is wrong with a result against its expectation, or nothing. The result must be
// valid at the tolerance the overlay worked at, that of the inputs' frame.
::testing::AssertionResult Matches(const PolygonSet& result, const Expected& expected, int frameExponent)
{
    if (const auto problem = PolygonSetProblem(ScaledPolygonSet(result, frameExponent)))
        return ::testing::AssertionFailure() << "the result is not valid: " << *problem;
    double area = 0.0;
    std::size_t holes = 0;
    for (const Polygon& polygon : result) {
        if (TwiceSignedArea(polygon.outer) <= 0.0)
            return ::testing::AssertionFailure() << "an outer ring turns clockwise";
        for (const Ring& hole : polygon.holes)
            if (TwiceSignedArea(hole) >= 0.0)
                return ::testing::AssertionFailure() << "a hole turns counter-clockwise";
        area += PolygonArea(polygon);
        holes += polygon.holes.size();
    }
    // Relative for small areas too: a thousandth's square is 1e-6.
    if (std::fabs(area - expected.area) >
            1e-6 * std::max(std::ldexp(1.0, -2 * frameExponent), expected.area) ||
        result.size() != expected.polygons || holes != expected.holes)
        return ::testing::AssertionFailure()
               << "area " << area << ", " << result.size() << " polygons, " << holes << " holes; expected "
               << expected.area << ", " << expected.polygons << ", " << expected.holes;
    return ::testing::AssertionSuccess();
}

// How far from its input edge an end of a result edge may lie: the crossing table and the
// assembly each make points within the tolerance one, and a merged point may move by
// nearly the tolerance each time.
constexpr double ORIGIN_REACH = 3.0 * TOLERANCE_2D;

// What is wrong with the origins of a result's edges, or nothing: each must name an input
// edge that holds the result edge, both its ends within ORIGIN_REACH of that edge, or of
// the given edges the cleaning merged with it, in the frame the overlay worked in. Where
// an input's parts along each other were drawn as one, an edge may run on from one given
// ring along another's: then both its ends lie on the line of the edge it names, and
// along that input.
::testing::AssertionResult OriginsHold(const OverlayResult& result, const PolygonSet& a, const PolygonSet& b,
                                       int frameExponent)
{
    if (result.edgeOrigins.size() != result.polygons.size())
        return ::testing::AssertionFailure() << "origins for " << result.edgeOrigins.size() << " of "
                                             << result.polygons.size() << " polygons";
    const auto holds = [&](const EdgeOrigin& origin, const Vector_2D& p, const Vector_2D& q) {
        const Polygon& polygon = (origin.input == Input::A ? a : b)[origin.polygon];
        const Ring given =
            ScaledRing(origin.hole < 0 ? polygon.outer : polygon.holes[static_cast<std::size_t>(origin.hole)],
                       frameExponent);
        const auto near = [&](const Vector_2D& point) {
            for (std::size_t k = 0; k < origin.count; ++k) {
                const std::size_t from = (origin.edge + k) % given.size();
                if (DistanceToSegment(point, given[from], given[(from + 1) % given.size()]) < ORIGIN_REACH)
                    return true;
            }
            return false;
        };
        if (near(p) && near(q))
            return true;
        // On the line of a named edge, and along the input's boundary.
        const auto onLine = [&](const Vector_2D& point) {
            for (std::size_t k = 0; k < origin.count; ++k) {
                const Vector_2D& from = given[(origin.edge + k) % given.size()];
                const Vector_2D& to = given[(origin.edge + k + 1) % given.size()];
                if (std::fabs(Cross(to - from, point - from)) < ORIGIN_REACH * Distance(from, to))
                    return true;
            }
            return false;
        };
        const auto alongInput = [&](const Vector_2D& point) {
            const auto along = [&](const Ring& ring) {
                const Ring scaled = ScaledRing(ring, frameExponent);
                for (std::size_t k = 0; k < scaled.size(); ++k)
                    if (DistanceToSegment(point, scaled[k], scaled[(k + 1) % scaled.size()]) < ORIGIN_REACH)
                        return true;
                return false;
            };
            const PolygonSet& input = origin.input == Input::A ? a : b;
            return std::any_of(input.begin(), input.end(), [&](const Polygon& other) {
                return along(other.outer) || std::any_of(other.holes.begin(), other.holes.end(), along);
            });
        };
        return onLine(p) && onLine(q) && alongInput(p) && alongInput(q);
    };
    const auto check = [&](const Ring& ring, const std::vector<EdgeOrigin>& origins,
                           const std::string& where) -> ::testing::AssertionResult {
        if (origins.size() != ring.size())
            return ::testing::AssertionFailure()
                   << where << ": " << origins.size() << " origins for " << ring.size() << " edges";
        const Ring scaled = ScaledRing(ring, frameExponent);
        for (std::size_t e = 0; e < scaled.size(); ++e) {
            const EdgeOrigin& o = origins[e];
            if (!holds(o, scaled[e], scaled[(e + 1) % scaled.size()]))
                return ::testing::AssertionFailure()
                       << where << ", edge " << e << ": not along " << (o.input == Input::A ? "a" : "b")
                       << " polygon " << o.polygon << " ring " << o.hole << " edge " << o.edge << " (of "
                       << o.count << ")";
        }
        return ::testing::AssertionSuccess();
    };
    for (std::size_t p = 0; p < result.polygons.size(); ++p) {
        const Polygon& polygon = result.polygons[p];
        const PolygonOrigins& origins = result.edgeOrigins[p];
        if (origins.holes.size() != polygon.holes.size())
            return ::testing::AssertionFailure()
                   << "polygon " << p << ": origins for " << origins.holes.size() << " of "
                   << polygon.holes.size() << " holes";
        if (auto outer = check(polygon.outer, origins.outer, "polygon " + std::to_string(p)); !outer)
            return outer;
        for (std::size_t h = 0; h < polygon.holes.size(); ++h)
            if (auto hole = check(polygon.holes[h], origins.holes[h],
                                  "polygon " + std::to_string(p) + ", hole " + std::to_string(h));
                !hole)
                return hole;
    }
    return ::testing::AssertionSuccess();
}

class OverlayCatalogueTest : public ::testing::TestWithParam<OverlayCase> {};

TEST(OverlayCatalogue, HoldsCases) { EXPECT_GE(Catalogue().size(), 10u); }

TEST_P(OverlayCatalogueTest, EveryOperationInBothOrdersAndOrientations)
{
    const OverlayCase& entry = GetParam();
    ASSERT_NE(entry.name, "malformed_line");
    const PolygonSet a = ReadPolygonText(entry.a);
    const PolygonSet b = ReadPolygonText(entry.b);
    struct Operand {
        Operation operation;
        Column forwards;  // the column of overlay(a, b)
        Column swapped;   // the column of overlay(b, a)
    };
    const Operand operands[] = {
        {Operation::Intersection, INTERSECTION, INTERSECTION},
        {Operation::Union, UNION, UNION},
        {Operation::Difference, A_MINUS_B, B_MINUS_A},
        {Operation::ExclusiveOr, EXCLUSIVE_OR, EXCLUSIVE_OR},
    };
    const char* names[] = {"intersection", "union", "difference", "exclusive or"};
    const int frame = ToleranceFrameExponent(a, b);
    for (const bool reversed : {false, true}) {
        const PolygonSet first = reversed ? Reversed(a) : a;
        const PolygonSet second = reversed ? Reversed(b) : b;
        for (const Operand& operand : operands) {
            const char* name = names[static_cast<int>(operand.operation)];
            const OverlayResult forwards = Overlay(first, second, operand.operation);
            EXPECT_TRUE(Matches(forwards.polygons, entry.expected[operand.forwards], frame))
                << name << " of a and b" << (reversed ? ", rings reversed" : "");
            EXPECT_TRUE(OriginsHold(forwards, first, second, frame))
                << name << " of a and b" << (reversed ? ", rings reversed" : "");
            const OverlayResult swapped = Overlay(second, first, operand.operation);
            EXPECT_TRUE(Matches(swapped.polygons, entry.expected[operand.swapped], frame))
                << name << " of b and a" << (reversed ? ", rings reversed" : "");
            EXPECT_TRUE(OriginsHold(swapped, second, first, frame))
                << name << " of b and a" << (reversed ? ", rings reversed" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, OverlayCatalogueTest, ::testing::ValuesIn(Catalogue()),
                         [](const ::testing::TestParamInfo<OverlayCase>& info) { return info.param.name; });

}  // namespace
}  // namespace clipora
