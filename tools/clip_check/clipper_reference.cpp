#include "clipper_reference.h"

#include <cmath>

#include <clipper.hpp>

namespace clipora::clip_check {

namespace {

constexpr double GRID_SCALE = 1e6;

ClipperLib::Path ToGrid(const Polygon_2D& polygon)
{
    ClipperLib::Path path;
    for (const VertexPtr& v : polygon.m_vertices)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(v->m_x * GRID_SCALE)),
                          static_cast<ClipperLib::cInt>(std::llround(v->m_y * GRID_SCALE)));
    return path;
}

ClipperLib::Paths Offset(const ClipperLib::Paths& paths, double distance)
{
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offset.Execute(out, distance * GRID_SCALE);
    return out;
}

// Outer rings only; two simple polygons intersect without holes, but offsetting a
// degenerate shape may leave some.
int CountOuterRings(const ClipperLib::Paths& paths)
{
    int count = 0;
    for (const ClipperLib::Path& path : paths)
        count += ClipperLib::Area(path) > 0.0 ? 1 : 0;
    return count;
}

}  // namespace

GridIntersection IntersectOnIntegerGrid(const Polygon_2D& a, const Polygon_2D& b)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(ToGrid(a), ClipperLib::ptSubject, true);
    clipper.AddPath(ToGrid(b), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    GridIntersection grid;
    for (const ClipperLib::Path& path : solution)
        grid.area += ClipperLib::Area(path) / (GRID_SCALE * GRID_SCALE);
    grid.area = std::fabs(grid.area);
    // Shrinking by half the tolerance opens bridges and touching points and parts pieces
    // closer than the tolerance; growing the parts by the tolerance joins those again.
    const ClipperLib::Paths parts = Offset(solution, -0.5 * TOLERANCE_2D);
    grid.pieces = CountOuterRings(parts);
    grid.piecesApartByTolerance = CountOuterRings(Offset(parts, TOLERANCE_2D));
    return grid;
}

}  // namespace clipora::clip_check
