#include "scene/cell_squares.h"

#include <algorithm>
#include <utility>

namespace clipora {

void AddCellSquares(Polygon_2D& polygon, const CellGrid& grid, const RECT& area)
{
    // Integer arithmetic, truncating, and the spans are index differences, not counts.
    const CellExtent extent = FindCellExtent(grid);
    const int columnSpan = extent.maxColumn - extent.minColumn;
    const int rowSpan = extent.maxRow - extent.minRow;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const int s = std::min(width / columnSpan, height / rowSpan);
    const int x0 = (width - columnSpan * s) / 2;
    const int y0 = (height - rowSpan * s) / 2;

    for (int column = extent.minColumn, x = x0; column <= extent.maxColumn; ++column, x += s)
        for (int row = extent.minRow, y = y0; row <= extent.maxRow; ++row, y += s) {
            if (Cell(grid, column, row) == 0)
                continue;
            // One corner order for every square, so merging keeps one turning sense.
            auto square = std::make_unique<Polygon_2D>();
            for (const auto& [cx, cy] : {std::pair{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}})
                square->AppendDistinctVertex(MakeVertex(cx, cy));
            square->m_fillColor = COLOR_YELLOW;
            polygon.m_children.push_back(std::move(square));
        }
}

}  // namespace clipora
