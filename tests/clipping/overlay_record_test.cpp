#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "clipping/overlay.h"

namespace clipora {
namespace {

Ring Square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// A ring round (x, y) whose radius follows `waves` lobes of the given depth.
Ring Star(int n, double x, double y, double radius, int waves, double depth)
{
    Ring ring;
    for (int k = 0; k < n; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / n;
        const double r = radius * (1.0 + depth * std::sin(waves * angle));
        ring.push_back({x + r * std::cos(angle), y + r * std::sin(angle)});
    }
    return ring;
}

PolygonSet Checkerboard(int cells, double cell)
{
    PolygonSet board;
    for (int row = 0; row < cells; ++row)
        for (int column = row % 2; column < cells; column += 2)
            board.push_back({Square(cell * column, cell * row, cell), {}});
    return board;
}

PolygonSet Plate()
{
    Polygon plate{Square(0, 0, 100), {}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            Ring hole = Square(10 + 22 * column, 10 + 22 * row, 12);
            plate.holes.emplace_back(hole.rbegin(), hole.rend());
        }
    return {plate};
}

struct RecordCase {
    std::string name;
    PolygonSet a;
    PolygonSet b;
};

void PrintTo(const RecordCase& entry, std::ostream* out) { *out << entry.name; }

bool SamePoints(const Ring& l, const Ring& r)
{
    if (l.size() != r.size())
        return false;
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k].m_x != r[k].m_x || l[k].m_y != r[k].m_y)
            return false;
    return true;
}

bool SameOrigins(const std::vector<EdgeOrigin>& l, const std::vector<EdgeOrigin>& r)
{
    if (l.size() != r.size())
        return false;
    for (std::size_t k = 0; k < l.size(); ++k)
        if (l[k].input != r[k].input || l[k].polygon != r[k].polygon || l[k].hole != r[k].hole ||
            l[k].edge != r[k].edge || l[k].count != r[k].count)
            return false;
    return true;
}

class OverlayRecordTest : public ::testing::TestWithParam<RecordCase> {};

// The answer alone is the answer of the full run, point for point and origin for origin,
// and the result holds nothing of the run beside it.
TEST_P(OverlayRecordTest, TheAnswerAloneIsTheFullRunsAnswer)
{
    for (const Operation operation :
         {Operation::Intersection, Operation::Union, Operation::Difference, Operation::ExclusiveOr}) {
        SCOPED_TRACE(static_cast<int>(operation));
        const OverlayResult full = Overlay(GetParam().a, GetParam().b, operation);
        const OverlayResult answer =
            Overlay(GetParam().a, GetParam().b, operation, OverlayRecord::AnswerOnly);
        ASSERT_FALSE(full.polygons.empty());
        ASSERT_EQ(answer.polygons.size(), full.polygons.size());
        ASSERT_EQ(answer.edgeOrigins.size(), full.edgeOrigins.size());
        for (std::size_t p = 0; p < full.polygons.size(); ++p) {
            EXPECT_TRUE(SamePoints(answer.polygons[p].outer, full.polygons[p].outer));
            ASSERT_EQ(answer.polygons[p].holes.size(), full.polygons[p].holes.size());
            for (std::size_t h = 0; h < full.polygons[p].holes.size(); ++h)
                EXPECT_TRUE(SamePoints(answer.polygons[p].holes[h], full.polygons[p].holes[h]));
            EXPECT_TRUE(SameOrigins(answer.edgeOrigins[p].outer, full.edgeOrigins[p].outer));
            ASSERT_EQ(answer.edgeOrigins[p].holes.size(), full.edgeOrigins[p].holes.size());
            for (std::size_t h = 0; h < full.edgeOrigins[p].holes.size(); ++h)
                EXPECT_TRUE(SameOrigins(answer.edgeOrigins[p].holes[h], full.edgeOrigins[p].holes[h]));
        }
        EXPECT_FALSE(full.crossings.empty());
        EXPECT_FALSE(full.pieces.empty());
        EXPECT_TRUE(answer.ringsA.empty() && answer.ringsB.empty());
        EXPECT_TRUE(answer.originsA.empty() && answer.originsB.empty());
        EXPECT_TRUE(answer.crossings.empty());
        EXPECT_TRUE(answer.walkOfA.stretches.empty() && answer.walkOfA.ChainCount() == 0);
        EXPECT_TRUE(answer.walkOfB.stretches.empty() && answer.walkOfB.ChainCount() == 0);
        EXPECT_TRUE(answer.pieces.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OverlayRecordTest,
    ::testing::Values(RecordCase{"CrossingStars",
                                 {{Star(300, 0, 0, 100, 9, 0.5), {}}},
                                 {{Star(280, 10, 5, 100, 7, 0.6), {}}}},
                      RecordCase{"CheckerboardAndSquare", Checkerboard(8, 10), {{Square(13, 17, 45), {}}}},
                      RecordCase{"PlateWithHolesAndStar", Plate(), {{Star(64, 50, 48, 38, 5, 0.3), {}}}},
                      RecordCase{"SquaresAThousandthAcross",
                                 {{Square(0, 0, 0.001), {}}},
                                 {{Square(0.0005, 0.0005, 0.001), {}}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace clipora
