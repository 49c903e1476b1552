/*
 * Widens a box over the whole grid, starting from inverted bounds so that the first set cell fixes
 * all four and an empty grid fails SpansArea.
 */
#include "scene/cell_grid.h"

#include <algorithm>

namespace clipora {

CellExtent FindCellExtent(const CellGrid& grid)
{
    CellExtent extent;
    for (int column = 0; column < GRID_SIDE; ++column)
        for (int row = 0; row < GRID_SIDE; ++row)
            if (Cell(grid, column, row) != 0) {
                extent.minColumn = std::min(extent.minColumn, column);
                extent.maxColumn = std::max(extent.maxColumn, column);
                extent.minRow = std::min(extent.minRow, row);
                extent.maxRow = std::max(extent.maxRow, row);
            }
    return extent;
}

}  // namespace clipora
