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
    const ClipperLib::Paths solution =
        reference::ClipperIntersection(reference::ToClipper(a, scale), reference::ToClipper(b, scale));
    GridIntersection grid;
    grid.area = reference::AreaOf(solution, scale);
    // Shrinking by half the tolerance opens bridges and touching points and parts pieces
    // closer than the tolerance; growing the parts by the tolerance joins those again.
    const ClipperLib::Paths parts = reference::Offset(solution, -0.5 * TOLERANCE_2D, scale);
    grid.pieces = CountOuterRings(parts);
    grid.piecesApartByTolerance = CountOuterRings(reference::Offset(parts, TOLERANCE_2D, scale));
    grid.piecesClearOfTolerance = CountOuterRings(reference::Offset(solution, -0.75 * TOLERANCE_2D, scale));
    // Shrinking a part by a quarter of the tolerance leaves out what is too thin for it;
    // by half the tolerance, it also parts the part at necks narrower than the tolerance,
    // where the other ring's vertex lies within the tolerance of the edge and so on it.
    for (const ClipperLib::Path& part : solution)
        if (ClipperLib::Area(part) > 0.0) {
            const ClipperLib::Paths one{part};
            grid.piecesWithinReach +=
                std::max(CountOuterRings(reference::Offset(one, -0.25 * TOLERANCE_2D, scale)),
                         CountOuterRings(reference::Offset(one, -0.5 * TOLERANCE_2D, scale)));
        }
    return grid;
}

}  // namespace clipora::clip_check
