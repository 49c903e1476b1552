#include "scene/generate_random_polygon.h"

#include <algorithm>

#include "scene/cell_merging.h"
#include "scene/random_sequence.h"
#include "scene/random_walk.h"
#include "scene/remove_redundant_vertices.h"

namespace clipora {

namespace {

constexpr double PI_APPROX = 3.1415926;

// One square per set cell, column by column and top to bottom within a column, all
// with the same corner order so that merging keeps one turning sense. Integer
// arithmetic throughout: the coordinates are provisional until the outline is centred.
void AddCellSquares(Polygon_2D& polygon, const CellGrid& grid, const RECT& area)
{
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
            auto square = std::make_unique<Polygon_2D>();
            for (const auto& [cx, cy] : {std::pair{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}})
                square->AppendDistinctVertex(MakeVertex(cx, cy));
            square->m_fillColor = COLOR_YELLOW;
            polygon.m_children.push_back(std::move(square));
        }
}

// Moves the outline so that the centre of its own ring's box is the local origin.
void CentreOutline(Polygon_2D& polygon)
{
    Vector_2D minCorner(FAR_2D, FAR_2D);
    Vector_2D maxCorner(-FAR_2D, -FAR_2D);
    for (const VertexPtr& v : polygon.m_vertices) {
        minCorner = Vector_2D(std::min(minCorner.m_x, v->m_x), std::min(minCorner.m_y, v->m_y));
        maxCorner = Vector_2D(std::max(maxCorner.m_x, v->m_x), std::max(maxCorner.m_y, v->m_y));
    }
    const Vector_2D mid = (minCorner + maxCorner) * 0.5;
    for (const VertexPtr& v : polygon.m_vertices)
        *v = *v - mid;
    for (const auto& child : polygon.m_children)
        child->m_position = child->m_position + mid;
}

}  // namespace

void GenerateRandomPolygon(Polygon_2D* polygon, RECT area)
{
    CellGrid grid{};
    CarveCells(grid);
    AddCellSquares(*polygon, grid, area);

    auto& children = polygon->m_children;
    for (std::size_t i = 0; i < children.size(); ++i)
        for (std::size_t j = i + 1; j < children.size(); ++j)
            WeldSharedCorners(*children[i], *children[j]);
    MergeCells(*polygon);
    RemoveRedundantVertices(*polygon);
    CentreOutline(*polygon);

    polygon->m_drawMode = R2_NOTXORPEN;
    polygon->m_fillStyle = FILL_SOLID;
    // The angle is drawn before the spin; multiply first, divide second.
    polygon->m_angle = (DrawRandom() % 100) * PI_APPROX / 50;
    polygon->m_angularVelocity = (50 - DrawRandom() % 100) * PI_APPROX / 2000;
}

}  // namespace clipora
