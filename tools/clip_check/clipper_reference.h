#pragma once

#include <polyclipping/clipper.hpp>

#include "clipping/clip_core.h"

namespace clipora::clip_check {

struct GridIntersection {
    double area = 0.0;
    // Connected parts of the intersection's interior: zero-width bridges along shared
    // edges and single touching points do not join pieces.
    int pieces = 0;
    // The intersection on the grid, and its parts shrunk by half the tolerance, which
    // PiecesNearTolerance reads again.
    ClipperLib::Paths solution;
    ClipperLib::Paths parts;
    double scale = 1.0;
};

// The counts that tell a clip whose pieces differ from the exact ones by the tolerance
// alone. Each takes several offsets of the whole intersection, the greater part of the
// reference's time on long rings, so they are read only where the counts differ.
struct PiecesNearTolerance {
    // The parts after merging the ones that come within TOLERANCE_2D of each other.
    int apartByTolerance = 0;
    // Parts more than one and a half tolerances across, and parts more than half a
    // tolerance across: a piece between the two is too thin for the tolerance to tell
    // from its own boundary, and a clip may keep it or leave it out. Within reach, a part
    // may also be split at a neck narrower than the tolerance, where a vertex of one ring
    // within the tolerance of the other's edge pinches it to a point: each part counts as
    // many pieces as it leaves shrunk by a quarter or by half a tolerance, the more of the two.
    int clearOfTolerance = 0;
    int withinReach = 0;
};

// Clipper on coordinates rounded to a grid of 1 / scale: integer-exact on the rounded
// rings, so it stays right where near-collinear edges defeat floating-point
// arithmetic. It counts the pieces, and settles the area where Boost.Geometry fails.
GridIntersection IntersectOnIntegerGrid(const Ring& a, const Ring& b, double scale);
PiecesNearTolerance CountPiecesNearTolerance(const GridIntersection& grid);

}  // namespace clipora::clip_check
