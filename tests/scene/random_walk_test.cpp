#include <gtest/gtest.h>

#include <stdexcept>

#include "scene/random_sequence.h"
#include "scene/random_walk.h"

using namespace clipora;

namespace {

int SetCells(const CellGrid& grid)
{
    int count = 0;
    for (int cell : grid)
        count += cell;
    return count;
}

bool IsRoom(int column, int row) { return column % 2 == 0 && row % 2 == 0 && column <= 4 && row <= 4; }

// A connector lies between two rooms: one coordinate odd, the other even, inside 0..4.
bool IsConnector(int column, int row) { return column <= 4 && row <= 4 && (column % 2 + row % 2 == 1); }

CellGrid AllRooms()
{
    CellGrid grid{};
    for (int column = 0; column <= 4; column += 2)
        for (int row = 0; row <= 4; row += 2)
            Cell(grid, column, row) = 1;
    return grid;
}

TEST(WalkStep, AllRoomsSetEndsTheWalkWithoutDrawing)
{
    CellGrid grid = AllRooms();
    const CellGrid before = grid;
    SeedRandom(5);
    EXPECT_TRUE(WalkStep(grid));
    EXPECT_EQ(grid, before);
    SeedRandom(5);
    const int first = DrawRandom();
    SeedRandom(5);
    WalkStep(grid);
    EXPECT_EQ(DrawRandom(), first);
}

TEST(WalkStep, FromTheCentreEveryStepMovesSettingConnectorAndRoom)
{
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        CellGrid grid{};
        Cell(grid, 2, 2) = 1;
        g_walkColumn = 2;
        g_walkRow = 2;
        SeedRandom(seed);
        ASSERT_FALSE(WalkStep(grid));
        // From the centre every direction exists and is unset, so the walk moves.
        const int dc = (g_walkColumn - 2) / 2, dr = (g_walkRow - 2) / 2;
        ASSERT_EQ(std::abs(dc) + std::abs(dr), 1);
        EXPECT_EQ(Cell(grid, 2 + dc, 2 + dr), 1);
        EXPECT_EQ(Cell(grid, g_walkColumn, g_walkRow), 1);
        EXPECT_EQ(SetCells(grid), 3);
    }
}

TEST(WalkStep, AMoveNeverSetsTheRoomItLeaves)
{
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        CellGrid grid{};
        g_walkColumn = 2;
        g_walkRow = 2;
        SeedRandom(seed);
        WalkStep(grid);
        EXPECT_EQ(Cell(grid, 2, 2), 0);
    }
}

TEST(WalkStep, ACornerStepOffTheGridSetsTheRoomStoodOn)
{
    // Right is d = 0 and down d = 1; from (4, 4) both leave the grid. Find seeds whose
    // first draw points off the grid and check the walk stays, setting its room.
    int stayed = 0;
    for (std::uint32_t seed = 0; seed < 100; ++seed) {
        SeedRandom(seed);
        if (DrawRandom() % 4 > 1)
            continue;
        CellGrid grid{};
        g_walkColumn = 4;
        g_walkRow = 4;
        SeedRandom(seed);
        WalkStep(grid);
        EXPECT_EQ(g_walkColumn, 4);
        EXPECT_EQ(g_walkRow, 4);
        EXPECT_EQ(SetCells(grid), 1);
        EXPECT_EQ(Cell(grid, 4, 4), 1);
        ++stayed;
    }
    EXPECT_GT(stayed, 0);
}

TEST(WalkStep, StuckWalkJumpsToASetRoom)
{
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        CellGrid grid{};
        Cell(grid, 2, 0) = 1;
        Cell(grid, 0, 2) = 1;
        Cell(grid, 4, 4) = 1;
        g_walkColumn = 0;
        g_walkRow = 0;
        SeedRandom(seed);
        WalkStep(grid);
        // The jump lands on (2, 0), (0, 2) or (4, 4); the walk may then move on, and
        // wherever it stands is a set room.
        EXPECT_TRUE(IsRoom(g_walkColumn, g_walkRow));
        EXPECT_EQ(Cell(grid, g_walkColumn, g_walkRow), 1);
    }
}

TEST(CarveCells, StartRoomSetAtOnceSoTheWalkNeverClosesALoop)
{
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        SeedRandom(seed);
        CellGrid grid{};
        const CarveReport report = CarveCells(grid);
        ASSERT_EQ(report.walks, 1) << "seed " << seed;
        ASSERT_EQ(report.cutShort, 0) << "seed " << seed;
        int rooms = 0, connectors = 0;
        for (int column = 0; column < GRID_SIDE; ++column)
            for (int row = 0; row < GRID_SIDE; ++row) {
                if (Cell(grid, column, row) == 0)
                    continue;
                ASSERT_TRUE(IsRoom(column, row) || IsConnector(column, row)) << column << "," << row;
                ++(IsRoom(column, row) ? rooms : connectors);
            }
        // Nine rooms and eight connectors: connected without a loop.
        ASSERT_EQ(rooms, 9) << "seed " << seed;
        ASSERT_EQ(connectors, 8) << "seed " << seed;
    }
}

TEST(CarveCells, WalkCutShortInOneColumnOrRowStartsAgain)
{
    // Two steps often leave a straight line of cells; such a walk is begun again from
    // a new start room until its cells span an area.
    int restarted = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        CellGrid grid{};
        const CarveReport report = CarveCells(grid, 2);
        EXPECT_EQ(report.cutShort, report.walks);
        EXPECT_TRUE(FindCellExtent(grid).SpansArea());
        restarted += report.walks > 1 ? 1 : 0;
    }
    EXPECT_GT(restarted, 0);
}

TEST(CarveCells, RefusesALimitThatCouldNeverSpanAnArea)
{
    CellGrid grid{};
    EXPECT_THROW(CarveCells(grid, 1), std::invalid_argument);
}

TEST(CellExtent, OneColumnOrOneRowSpansNoArea)
{
    CellGrid grid{};
    Cell(grid, 2, 0) = Cell(grid, 2, 1) = Cell(grid, 2, 2) = 1;
    EXPECT_FALSE(FindCellExtent(grid).SpansArea());
    Cell(grid, 3, 2) = 1;
    const CellExtent extent = FindCellExtent(grid);
    EXPECT_TRUE(extent.SpansArea());
    EXPECT_EQ(extent.minColumn, 2);
    EXPECT_EQ(extent.maxColumn, 3);
    EXPECT_EQ(extent.minRow, 0);
    EXPECT_EQ(extent.maxRow, 2);
    const CellExtent none = FindCellExtent(CellGrid{});
    EXPECT_EQ(none.minColumn, 10000);
    EXPECT_EQ(none.maxRow, -10000);
}

}  // namespace
