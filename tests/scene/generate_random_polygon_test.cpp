/*
 * Checks how carved grid cells turn into a polygon, first as loose squares from AddCellSquares,
 * then as the merged ring that GenerateRandomPolygon leaves in its argument. The property test
 * carves two grids from a seed, reseeds, generates two polygons and lets CheckGenerated compare
 * ring with grid. The random state is global, so the number and order of draws after SeedRandom
 * decide what comes out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ring_points.h"
#include "scene/cell_squares.h"
#include "scene/generate_random_polygon.h"
#include "scene/random_sequence.h"
#include "scene/random_walk.h"

using namespace clipora;
using namespace clipora::testing_rings;

namespace {

const RECT SCENE_AREA{100, 100, 550, 430};
// Cell side for SCENE_AREA: the smaller of 450 / 4 = 112 and 330 / 4 = 82 in whole numbers. The
// grid lines in CheckGenerated depend on it.
constexpr double CELL = 82.0;
// Angles are compared for exact equality, so this must be the very value the generator multiplies
// by; a more precise pi would fail.
constexpr double PI_APPROX = 3.1415926;

// A tree of the nine rooms and eight connectors, snaking row by row.
CellGrid SnakeTree()
{
    CellGrid grid{};
    for (int column = 0; column <= 4; ++column)
        for (int row = 0; row <= 4; row += 2)
            Cell(grid, column, row) = 1;
    Cell(grid, 4, 1) = 1;
    Cell(grid, 0, 3) = 1;
    return grid;
}

TEST(AddCellSquares, SeventeenCellsInTheSceneArea)
{
    Polygon_2D polygon;
    AddCellSquares(polygon, SnakeTree(), SCENE_AREA);
    ASSERT_EQ(polygon.m_children.size(), 17u);
    // s = min(450 / 4, 330 / 4) = 82, x0 = 61, y0 = 1; squares column by column.
    EXPECT_EQ(RingOf(*polygon.m_children[0]), (Points{{61, 1}, {143, 1}, {143, 83}, {61, 83}}));
    EXPECT_EQ(RingOf(*polygon.m_children[1]), (Points{{61, 165}, {143, 165}, {143, 247}, {61, 247}}));
    // The box starts inside out, so the first vertex measured replaces both corners. Five cells of
    // 82 from (61, 1) end at (471, 411).
    Vector_2D minCorner(FAR_2D, FAR_2D), maxCorner(-FAR_2D, -FAR_2D);
    polygon.GetBoundingBox(minCorner, maxCorner, Vector_2D(0, 0));
    EXPECT_EQ(minCorner.m_x, 61);
    EXPECT_EQ(minCorner.m_y, 1);
    EXPECT_EQ(maxCorner.m_x, 471);
    EXPECT_EQ(maxCorner.m_y, 411);
    for (const auto& square : polygon.m_children)
        EXPECT_EQ(square->m_fillColor, 0x00FFFFu);
}

TEST(AddCellSquares, SpansAreIndexDifferencesTruncated)
{
    CellGrid grid{};
    Cell(grid, 1, 2) = Cell(grid, 2, 2) = Cell(grid, 2, 3) = 1;  // spans 1 and 1
    Polygon_2D polygon;
    AddCellSquares(polygon, grid, RECT{0, 0, 101, 50});
    // s = min(101, 50) = 50; x0 = (101 - 50) / 2 = 25, y0 = 0.
    ASSERT_EQ(polygon.m_children.size(), 3u);
    // The smallest set column and row are taken as the origin: cell (1, 2) lands at (25, 0), and
    // cell (2, 3) at (75, 50).
    EXPECT_EQ(RingOf(*polygon.m_children[0]), (Points{{25, 0}, {75, 0}, {75, 50}, {25, 50}}));
    EXPECT_EQ(RingOf(*polygon.m_children[2]), (Points{{75, 50}, {125, 50}, {125, 100}, {75, 100}}));
}

// Shoelace sum: the cross products of neighbouring vertices, the last paired with the first, add
// up to twice the area. The sign gives the turning sense: {0, 0}, {1, 0}, {1, 1}, {0, 1} yields 1,
// and the reverse order -1.
double SignedArea(const Polygon_2D& polygon)
{
    double twice = 0;
    const auto& ring = polygon.m_vertices;
    for (std::size_t i = 0; i < ring.size(); ++i)
        twice += Cross(*ring[i], *ring[(i + 1) % ring.size()]);
    return twice / 2;
}

// Checks one generated polygon against the cells its walk carved.
void CheckGenerated(const Polygon_2D& polygon, const CellGrid& grid, std::uint32_t seed)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_TRUE(polygon.m_children.empty());
    EXPECT_EQ(polygon.m_drawMode, 10);
    EXPECT_EQ(polygon.m_fillStyle, 7);

    const auto& ring = polygon.m_vertices;
    // Guards the indexing below. A failed ASSERT leaves only this function, so the caller has to
    // check for fatal failures itself.
    ASSERT_GE(ring.size(), 4u);
    EXPECT_EQ(ring[0]->m_x, -205);
    EXPECT_EQ(ring[0]->m_y, -205);
    EXPECT_EQ(ring[1]->m_y, -205);
    EXPECT_GT(ring[1]->m_x, -205);

    static const std::set<double> gridLines = {-205, -123, -41, 41, 123, 205};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector_2D& v = *ring[i];
        const Vector_2D& w = *ring[(i + 1) % ring.size()];
        const Vector_2D& z = *ring[(i + 2) % ring.size()];
        ASSERT_TRUE(gridLines.count(v.m_x) && gridLines.count(v.m_y)) << v.m_x << ", " << v.m_y;
        // Axis-parallel, and turning at every vertex: horizontal and vertical alternate.
        const bool level = v.m_y == w.m_y;
        ASSERT_TRUE(level || v.m_x == w.m_x);
        ASSERT_NE(level, w.m_y == z.m_y);
    }
    // Exactly the 17 cells, in the squares' turning sense.
    EXPECT_EQ(SignedArea(polygon), 17 * CELL * CELL);
    for (int column = 0; column <= 4; ++column)
        for (int row = 0; row <= 4; ++row) {
            // Middle of the cell: column 0 gives -164, which is 41 inside the line at -205. The
            // area tells how many cells are filled, these points tell which.
            const Vector_2D centre(CELL * column - 164, CELL * row - 164);
            EXPECT_EQ(polygon.ContainsPoint(centre), Cell(grid, column, row)) << column << ", " << row;
        }

    // Recovers the whole number k behind the angle, then rebuilds the angle with the operations in
    // the same order, so that even the rounding must agree. With k from 0 to 99 the angle stays
    // just under a full turn.
    const double angleSteps = polygon.m_angle * 50 / PI_APPROX;
    const double k = std::round(angleSteps);
    EXPECT_GE(k, 0);
    EXPECT_LE(k, 99);
    EXPECT_EQ(polygon.m_angle, k * PI_APPROX / 50);
    const double m = std::round(polygon.m_angularVelocity * 2000 / PI_APPROX);
    EXPECT_GE(m, -49);
    EXPECT_LE(m, 50);
    EXPECT_EQ(polygon.m_angularVelocity, m * PI_APPROX / 2000);
}

// Seeds 0 to 1999, then a few time-like and extreme seeds.
std::vector<std::uint32_t> PropertySeeds()
{
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = 0; seed < 2000; ++seed)
        seeds.push_back(seed);
    for (std::uint32_t seed : {1766370000u, 1766372400u, 2147483647u, 4294967295u})
        seeds.push_back(seed);
    return seeds;
}

TEST(GenerateRandomPolygon, EveryScenePolygonIsSeventeenCellsAlongTheirBoundary)
{
    for (std::uint32_t seed : PropertySeeds()) {
        // Replay the walks: each polygon draws its walk, then its angle and spin.
        SeedRandom(seed);
        // The second walk starts where the first polygon left the sequence, so the two draws for
        // angle and spin must be taken in between; without them blueCells would come from other
        // numbers.
        CellGrid redCells{}, blueCells{};
        CarveCells(redCells);
        DrawRandom();
        DrawRandom();
        CarveCells(blueCells);

        SeedRandom(seed);
        Polygon_2D red, blue;
        GenerateRandomPolygon(&red, SCENE_AREA);
        GenerateRandomPolygon(&blue, SCENE_AREA);
        CheckGenerated(red, redCells, seed);
        CheckGenerated(blue, blueCells, seed);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(GenerateRandomPolygon, LeavesNameColourAndPositionToTheCaller)
{
    SeedRandom(3);
    Polygon_2D polygon;
    GenerateRandomPolygon(&polygon, SCENE_AREA);
    EXPECT_EQ(polygon.m_name, "polyName");
    EXPECT_EQ(polygon.m_fillColor, 0xFFFFFFu);
    EXPECT_EQ(polygon.m_position.m_x, 0);
    EXPECT_EQ(polygon.m_position.m_y, 0);
}

// The first scene of seed 1, as it must come out on every machine.
TEST(GenerateRandomPolygon, SeedOneReproducesItsScene)
{
    SeedRandom(1);
    Polygon_2D red, blue;
    GenerateRandomPolygon(&red, SCENE_AREA);
    GenerateRandomPolygon(&blue, SCENE_AREA);
    // The ring encloses 17 cells: five in column 0, four more along row 0, column 4 in rows 1 and
    // 2, columns 2 and 3 of row 2, and columns 1 to 4 of row 4.
    EXPECT_EQ(RingOf(red), (Points{{-205, -205},
                                   {205, -205},
                                   {205, 41},
                                   {-41, 41},
                                   {-41, -41},
                                   {123, -41},
                                   {123, -123},
                                   {-123, -123},
                                   {-123, 123},
                                   {205, 123},
                                   {205, 205},
                                   {-205, 205}}));
    EXPECT_EQ(red.m_angle, 21 * PI_APPROX / 50);
    EXPECT_EQ(red.m_angularVelocity, 34 * PI_APPROX / 2000);
    EXPECT_EQ(RingOf(blue), (Points{{-205, -205},
                                    {205, -205},
                                    {205, -123},
                                    {41, -123},
                                    {41, -41},
                                    {205, -41},
                                    {205, 205},
                                    {123, 205},
                                    {123, 41},
                                    {-41, 41},
                                    {-41, -123},
                                    {-123, -123},
                                    {-123, 123},
                                    {41, 123},
                                    {41, 205},
                                    {-205, 205}}));
    EXPECT_EQ(blue.m_angle, 35 * PI_APPROX / 50);
    EXPECT_EQ(blue.m_angularVelocity, -40 * PI_APPROX / 2000);
}

}  // namespace
