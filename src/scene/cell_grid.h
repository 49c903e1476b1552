#pragma once

#include <array>
#include <cstddef>

namespace clipora {

// The generator's cell grid: 6 columns by 6 rows, row-major, 0 empty and 1 set.
// Rooms have both coordinates even (0, 2, 4); a connector lies between two rooms
// (one coordinate odd); cells with both coordinates odd, column 5 and row 5 stay empty.
inline constexpr int GRID_SIDE = 6;
using CellGrid = std::array<int, GRID_SIDE * GRID_SIDE>;

constexpr int& Cell(CellGrid& grid, int column, int row)
{
    return grid[static_cast<std::size_t>(column + GRID_SIDE * row)];
}
constexpr int Cell(const CellGrid& grid, int column, int row)
{
    return grid[static_cast<std::size_t>(column + GRID_SIDE * row)];
}

// The smallest and largest column and row of the set cells; with none set, the
// minima stay 10000 and the maxima -10000.
struct CellExtent {
    int minColumn = 10000;
    int maxColumn = -10000;
    int minRow = 10000;
    int maxRow = -10000;

    // The cell size divides by both spans, so both must be non-zero.
    bool SpansArea() const { return maxColumn > minColumn && maxRow > minRow; }
};

CellExtent FindCellExtent(const CellGrid& grid);

}  // namespace clipora
