#include "clipper_reference.h"

#include <cmath>

#include "reference/reference_clippers.h"

namespace clipora::clip_check {

namespace {

using reference::CLIPPER_SCALE;

ClipperLib::Paths Offset(const ClipperLib::Paths& paths, double distance)
{
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    offset.Execute(out, distance * CLIPPER_SCALE);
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
    const ClipperLib::Paths solution =
        reference::ClipperIntersection(reference::ToClipper(a), reference::ToClipper(b));
    GridIntersection grid;
    grid.area = reference::AreaOf(solution);
    // Shrinking by half the tolerance opens bridges and touching points and parts pieces
    // closer than the tolerance; growing the parts by the tolerance joins those again.
    const ClipperLib::Paths parts = Offset(solution, -0.5 * TOLERANCE_2D);
    grid.pieces = CountOuterRings(parts);
    grid.piecesApartByTolerance = CountOuterRings(Offset(parts, TOLERANCE_2D));
    return grid;
}

}  // namespace clipora::clip_check
