#pragma once

#include "geometry/polygon_2d.h"
#include "geometry/rect.h"
#include "scene/cell_grid.h"

namespace clipora {

// Appends one yellow square child per set cell, column by column and top to bottom
// within a column, all with the same corner order. The cell size is the largest that
// fits the area's size; the coordinates are provisional (the area's left and top are
// not added) until the outline is centred. The set cells must span an area.
void AddCellSquares(Polygon_2D& polygon, const CellGrid& grid, const RECT& area);

}  // namespace clipora
