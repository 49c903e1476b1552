#pragma once

#include "clipping/clip_core.h"
#include "geometry/polygon_set.h"

namespace clipora::clip_check {

// Whether a result's ring counts among its polygons or holes. One less than one and a
// half tolerances across (four times its area over its perimeter) is thinner than the
// tolerance can tell from its own boundary: it may be kept or left out, or hang off a
// larger piece by a point or be part of it, as for the intersection's thin pieces.
bool CountsAsPart(const Ring& ring);

// One reference's answer for an overlay of two polygon sets.
struct SetOutcome {
    double area = 0.0;
    int polygons = 0;  // outer rings and holes that count (see CountsAsPart)
    int holes = 0;
    // The reference gave no answer (Boost.Geometry can throw on near-degenerate input).
    bool failed = false;
    // Boost.Geometry's own check passes its result. Both references can leave a hole that
    // touches the outer ring at two points inside one polygon, whose interior is then in
    // two parts: their counts say nothing there.
    bool valid = true;
    // The counts stay as they are with the result shrunk by a quarter and by three
    // quarters of the tolerance and grown by half of it: no part is about as thin as the
    // tolerance, none hangs by a bridge that thin, and no two come within it of one
    // another. Elsewhere the tolerance decides the count (Clipper's only).
    bool countsSettled = true;
};

// Boost.Geometry in doubles on multi_polygons: intersection, union_, difference and
// sym_difference.
SetOutcome BoostOverlay(const PolygonSet& a, const PolygonSet& b, Operation operation);
// Clipper on a grid of 1 / scale, each input filled even-odd (so either orientation
// does), the result strictly simple: pieces that touch at a point are apart, as
// Boost.Geometry gives them. Only Clipper tells whether the counts are settled.
SetOutcome ClipperOverlay(const PolygonSet& a, const PolygonSet& b, Operation operation, double scale);
// The grid of reference::ClipperScaleFor over every ring of both sets.
double ClipperScaleFor(const PolygonSet& a, const PolygonSet& b);

}  // namespace clipora::clip_check
