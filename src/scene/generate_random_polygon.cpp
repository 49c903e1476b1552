#include "scene/generate_random_polygon.h"

#include "geometry/draw_codes.h"
#include "scene/cell_merging.h"
#include "scene/cell_squares.h"
#include "scene/random_sequence.h"
#include "scene/random_walk.h"
#include "scene/remove_redundant_vertices.h"

namespace clipora {

namespace {

constexpr double PI_APPROX = 3.1415926;

// Moves the outline so that the centre of its own ring's box is the local origin.
void CentreOutline(Polygon_2D& polygon)
{
    Vector_2D minCorner(FAR_2D, FAR_2D);
    Vector_2D maxCorner(-FAR_2D, -FAR_2D);
    WidenBoxByRing(polygon.m_vertices, minCorner, maxCorner);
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

    WeldChildren(*polygon);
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
