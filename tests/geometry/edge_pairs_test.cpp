#include "geometry/edge_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace clipora {
namespace {

using Rings = std::vector<std::vector<Vector_2D>>;

// A ring round (x, y) whose radius follows `wave` lobes of the given depth: no lobes make
// a convex ring, many deep ones a star whose edges run back and forth in x.
std::vector<Vector_2D> Wavy(int n, double x, double y, int waves, double depth)
{
    std::vector<Vector_2D> ring;
    for (int k = 0; k < n; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / n;
        const double radius = 100.0 * (1.0 + depth * std::sin(waves * angle));
        ring.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
    }
    return ring;
}

// A ring on a grid of unit steps: many edges share their left sides.
std::vector<Vector_2D> Staircase(int steps, double x, double y)
{
    std::vector<Vector_2D> ring{{x, y}};
    for (int k = 0; k < steps; ++k) {
        ring.push_back({x + k + 1.0, y + k});
        ring.push_back({x + k + 1.0, y + k + 1.0});
    }
    ring.push_back({x, y + steps});
    return ring;
}

// Squares of a checkerboard, each touching its diagonal neighbours at its corners: many
// rings side by side, all the way up the set.
Rings Checkerboard(int cells, double cell)
{
    Rings board;
    for (int row = 0; row < cells; ++row)
        for (int column = row % 2; column < cells; column += 2) {
            const double x = cell * column;
            const double y = cell * row;
            board.push_back({{x, y}, {x + cell, y}, {x + cell, y + cell}, {x, y + cell}});
        }
    return board;
}

// A strip narrower than the reach, out along x and back: its long sides run back along
// each other, and every edge along one meets the few across from it.
std::vector<Vector_2D> Hairpin(int n, double x, double y)
{
    std::vector<Vector_2D> ring;
    for (int k = 0; k <= n; ++k)
        ring.push_back({x + k, y});
    for (int k = n; k >= 0; --k)
        ring.push_back({x + k + 0.5, y + 1e-5});
    return ring;
}

// A ring whose edges are shorter than the reach along a stretch that runs one way in x
// and y, steps across x alone among them: boxes of edges far apart in the ring meet.
std::vector<Vector_2D> ShortSteps(int n, double x, double y)
{
    std::vector<Vector_2D> ring;
    for (int k = 0; k < n; ++k)
        ring.push_back({x + (k / 3) * 4e-6, y + k * 3e-6});
    ring.push_back({x - 1.0, y + n * 3e-6});
    return ring;
}

struct Box {
    double minX, maxX, minY, maxY;
};

std::vector<Box> BoxesOf(const Rings& rings, double margin)
{
    std::vector<Box> boxes;
    for (const auto& ring : rings)
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vector_2D& p = ring[i];
            const Vector_2D& q = ring[(i + 1) % ring.size()];
            boxes.push_back({std::min(p.m_x, q.m_x) - margin, std::max(p.m_x, q.m_x) + margin,
                             std::min(p.m_y, q.m_y) - margin, std::max(p.m_y, q.m_y) + margin});
        }
    return boxes;
}

bool Meet(const Box& l, const Box& r)
{
    return l.maxX >= r.minX && r.maxX >= l.minX && l.maxY >= r.minY && r.maxY >= l.minY;
}

std::vector<EdgePair> Sorted(std::vector<EdgePair> pairs)
{
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

struct PairsCase {
    const char* name;
    Rings a;
    Rings b;
};

void PrintTo(const PairsCase& entry, std::ostream* out) { *out << entry.name; }

class NearEdgePairsTest : public ::testing::TestWithParam<PairsCase> {};

constexpr double REACH = 2e-5;

// Each pair of edges whose boxes, widened by half the reach, meet, once: the sections
// find what a test of every pair finds, and leave out a ring's neighbours when asked.
TEST_P(NearEdgePairsTest, FindsEveryPairOfMeetingBoxesOnce)
{
    const Rings& a = GetParam().a;
    const Rings& b = GetParam().b;
    const std::vector<Box> boxesA = BoxesOf(a, REACH * 0.5);
    const std::vector<Box> boxesB = BoxesOf(b, REACH * 0.5);

    std::vector<EdgePair> expected;
    for (std::uint32_t i = 0; i < boxesA.size(); ++i)
        for (std::uint32_t j = 0; j < boxesB.size(); ++j)
            if (Meet(boxesA[i], boxesB[j]))
                expected.emplace_back(i, j);
    EXPECT_EQ(Sorted(NearEdgePairs(a, b, REACH)), expected);

    std::vector<EdgePair> expectedOwn;
    for (std::uint32_t i = 0; i < boxesA.size(); ++i)
        for (std::uint32_t j = i + 1; j < boxesA.size(); ++j)
            if (Meet(boxesA[i], boxesA[j]))
                expectedOwn.emplace_back(i, j);
    std::vector<EdgePair> own;
    VisitNearEdgePairs(
        std::span<const std::vector<Vector_2D>>(a), REACH,
        [&own](std::span<const EdgePair> batch) { own.insert(own.end(), batch.begin(), batch.end()); });
    EXPECT_EQ(Sorted(own), expectedOwn);

    // One ring's pairs apart: the same but for its neighbours, which share an end.
    if (a.size() != 1)
        return;
    const auto n = static_cast<std::uint32_t>(a[0].size());
    std::vector<EdgePair> expectedApart;
    for (const auto& [i, j] : expectedOwn)
        if (j != i + 1 && !(i == 0 && j == n - 1))
            expectedApart.emplace_back(i, j);
    std::vector<EdgePair> apart;
    VisitNearEdgePairsApart(a[0], REACH, [&apart](std::span<const EdgePair> batch) {
        apart.insert(apart.end(), batch.begin(), batch.end());
    });
    EXPECT_EQ(Sorted(apart), expectedApart);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NearEdgePairsTest,
    ::testing::Values(PairsCase{"FewEdges", {Wavy(5, 0, 0, 0, 0)}, {Wavy(6, 50, 20, 0, 0)}},
                      PairsCase{"ConvexRings", {Wavy(300, 0, 0, 0, 0)}, {Wavy(280, 60, 30, 0, 0)}},
                      PairsCase{"Stars", {Wavy(400, 0, 0, 9, 0.6)}, {Wavy(350, 10, 5, 7, 0.7)}},
                      PairsCase{"Staircases", {Staircase(120, 0, 0)}, {Staircase(100, 0.5, -3)}},
                      PairsCase{"HairpinsAcrossEachOther", {Hairpin(60, 0, 0)}, {Hairpin(50, 0.25, 0.5e-5)}},
                      PairsCase{"ShortSteps", {ShortSteps(200, 0, 0)}, {ShortSteps(150, 1e-5, 2e-5)}},
                      PairsCase{"SeveralRingsWithAnEmptyOne",
                                {{}, Wavy(90, 0, 0, 0, 0), {}, Wavy(70, 150, 0, 3, 0.3), {}},
                                {Wavy(100, 75, 0, 5, 0.2), Staircase(40, 200, 0)}},
                      PairsCase{
                          "CheckerboardOfTouchingSquares", Checkerboard(24, 10), {Wavy(60, 120, 120, 0, 0)}},
                      PairsCase{"CheckerboardWithTallRings",
                                [] {
                                    Rings rings = Checkerboard(16, 10);
                                    rings.push_back(Staircase(150, 0, 0));
                                    rings.push_back(Wavy(200, 80, 80, 11, 0.8));
                                    return rings;
                                }(),
                                {Staircase(60, 30, -20)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clipora
