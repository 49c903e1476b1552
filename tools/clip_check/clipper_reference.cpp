#include "clipper_reference.h"

#include <algorithm>
#include <cmath>

#include "reference/reference_clippers.h"

namespace clipora::clip_check {

namespace {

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

GridIntersection IntersectOnIntegerGrid(const Ring& a, const Ring& b, double scale)
{
    GridIntersection grid;
    grid.scale = scale;
    grid.solution =
        reference::ClipperIntersection(reference::ToClipper(a, scale), reference::ToClipper(b, scale));
    grid.area = reference::AreaOf(grid.solution, scale);
    // Shrinking by half the tolerance opens bridges and touching points and parts pieces
    // closer than the tolerance.
    grid.parts = reference::Offset(grid.solution, -0.5 * TOLERANCE_2D, scale);
    grid.pieces = CountOuterRings(grid.parts);
    return grid;
}

PiecesNearTolerance CountPiecesNearTolerance(const GridIntersection& grid)
{
    const double scale = grid.scale;
    PiecesNearTolerance near;
    // Growing the parts by the tolerance joins again those closer than it.
    near.apartByTolerance = CountOuterRings(reference::Offset(grid.parts, TOLERANCE_2D, scale));
    near.clearOfTolerance = CountOuterRings(reference::Offset(grid.solution, -0.75 * TOLERANCE_2D, scale));
    // Shrinking a part by a quarter of the tolerance leaves out what is too thin for it;
    // by half the tolerance, it also parts the part at necks narrower than the tolerance,
    // where the other ring's vertex lies within the tolerance of the edge and so on it.
    for (const ClipperLib::Path& part : grid.solution)
        if (ClipperLib::Area(part) > 0.0) {
            const ClipperLib::Paths one{part};
            near.withinReach += std::max(CountOuterRings(reference::Offset(one, -0.25 * TOLERANCE_2D, scale)),
                                         CountOuterRings(reference::Offset(one, -0.5 * TOLERANCE_2D, scale)));
        }
    return near;
}

}  // namespace clipora::clip_check
