#include "scene/random_walk.h"

#include "scene/random_sequence.h"

namespace clipora {

int g_walkColumn = 0;
int g_walkRow = 0;

namespace {

bool AllRoomsSet(const CellGrid& grid)
{
    for (int column = 0; column <= 4; column += 2)
        for (int row = 0; row <= 4; row += 2)
            if (Cell(grid, column, row) == 0)
                return false;
    return true;
}

// Stuck when every neighbouring room that exists is set; the room stood on need not be.
bool IsStuck(const CellGrid& grid, int column, int row)
{
    return (column > 2 || Cell(grid, column + 2, row) != 0) &&
           (column < 2 || Cell(grid, column - 2, row) != 0) &&
           (row > 2 || Cell(grid, column, row + 2) != 0) && (row < 2 || Cell(grid, column, row - 2) != 0);
}

// Moves by (dc, dr) rooms when that room exists and is unset, setting the connector.
bool TryMove(CellGrid& grid, int column, int row, int dc, int dr)
{
    const int toColumn = column + 2 * dc;
    const int toRow = row + 2 * dr;
    if (toColumn < 0 || toColumn > 4 || toRow < 0 || toRow > 4 || Cell(grid, toColumn, toRow) != 0)
        return false;
    Cell(grid, column + dc, row + dr) = 1;
    g_walkColumn = toColumn;
    g_walkRow = toRow;
    Cell(grid, toColumn, toRow) = 1;
    return true;
}

}  // namespace

bool WalkStep(CellGrid& grid)
{
    if (AllRoomsSet(grid))
        return true;

    int column = g_walkColumn;
    int row = g_walkRow;
    if (IsStuck(grid, column, row)) {
        // Ends: being stuck needs a set neighbour. The column is drawn before the row.
        do {
            column = (DrawRandom() % 3) * 2;
            row = (DrawRandom() % 3) * 2;
        } while (Cell(grid, column, row) == 0);
        g_walkColumn = column;
        g_walkRow = row;
    }

    // Right, down, left, up; a move never sets the room it leaves.
    static constexpr int STEP_COLUMN[4] = {1, 0, -1, 0};
    static constexpr int STEP_ROW[4] = {0, 1, 0, -1};
    const int d = DrawRandom() % 4;
    if (!TryMove(grid, column, row, STEP_COLUMN[d], STEP_ROW[d]))
        Cell(grid, column, row) = 1;
    return false;
}

}  // namespace clipora
