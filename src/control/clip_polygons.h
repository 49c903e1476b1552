#pragma once

#include <memory>

#include "clipping/clip_core.h"
#include "clipping/overlay.h"
#include "control/scene_operation.h"
#include "geometry/polygon_2d.h"
#include "geometry/polygon_set.h"

namespace clipora {

// Unlinks from p's ring (not its children's) every vertex the clip leaves out (see
// KeptPoints): one that coincides with the one before it, or lies within TOLERANCE_2D
// of the line through its neighbours, as do all left out between them; stops at two
// (one where all coincide).
void RemoveCollinearVertices(Polygon_2D& p);

// How far the two outlines of a clip drift out before they turn back: cyan, blue's
// kept boundary, and magenta, a copy of red's, the other way.
inline constexpr Vector_2D DRIFT_CYAN{100.0, -100.0};
inline constexpr Vector_2D DRIFT_MAGENTA{-100.0, 100.0};

// The polygons of one clip, none of them null.
struct ClippedPolygons {
    std::shared_ptr<Polygon_2D> result;   // the first piece as its own ring, the others as children
    std::shared_ptr<Polygon_2D> magenta;  // a's kept chains, set drifting towards DRIFT_MAGENTA
    std::shared_ptr<Polygon_2D> cyan;     // b's kept chains, set drifting towards DRIFT_CYAN
};

// A clip of two rings that RemoveCollinearVertices has cleaned already, as ClipCleanRings
// takes them; a test may stand in its own.
using RingClip = ClipResult (*)(Ring a, Ring b);

// Cleans the rings of two polygons baked into one frame in place, then clips their points
// with `clip`. A ring cleaned down to a segment encloses nothing: the result then holds
// the cleaned rings and nothing else. Either way its rings are the ones the result's
// indices refer to.
ClipResult CleanAndClip(Polygon_2D& a, Polygon_2D& b, RingClip clip);

// The polygons of a ring clip of two polygons baked into one frame, after CleanAndClip:
// the result, the magenta outline copy and the cyan chains, with the clip they were made
// from. The polygons link vertex objects of a and b; shared ownership keeps them alive.
struct ClippedRings {
    ClippedPolygons polygons;
    ClipResult clip;
};
ClippedRings ClipPolygons(Polygon_2D& a, Polygon_2D& b, RingClip clip = &ClipCleanRings);

// Any operation on two rings placed in one frame, as the window draws it: the result's
// first polygon is the result's own ring and the others its children, filled yellow, each
// with its holes as children tagged HOLE_TAG; magenta and cyan are the stretches of red's
// and blue's boundary the operation kept. Every vertex is a new object; the run is the
// overlay's whole record, its polygons the result. Throws std::invalid_argument, from
// Overlay, for a ring that is not a valid polygon.
struct OverlaidPolygons {
    ClippedPolygons polygons;
    OverlayResult run;
};
OverlaidPolygons OverlayPolygons(const Ring& red, const Ring& blue, SceneOperation operation);
// The same for inputs of several rings, as InputPolygonSet gives them.
OverlaidPolygons OverlayPolygons(const PolygonSet& red, const PolygonSet& blue, SceneOperation operation);

}  // namespace clipora
