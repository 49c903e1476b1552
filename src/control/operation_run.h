#pragma once

#include "clipping/overlay.h"
#include "control/scene_operation.h"

namespace clipora {

// The core's operation for the window's: both differences are the core's one, a - b.
Operation CoreOperation(SceneOperation operation);

// Whether the overlay takes blue as its a: blue minus red is a - b with the inputs
// swapped, so its walks, crossings and pieces name blue as a.
bool SwapsInputs(SceneOperation operation);

// The overlay of red and blue that the window's operation asks for, in the core's terms
// (see SwapsInputs). Throws std::invalid_argument, from Overlay, for an input that is not
// a valid polygon set.
OverlayResult RunOperation(const PolygonSet& red, const PolygonSet& blue, SceneOperation operation);

// The area of red's intersection with blue, for the figures of a run of `operation` on them
// whose result is `result`: that result's own when the operation is the intersection, so
// that only another operation runs the overlay once more for it.
double IntersectionArea(const PolygonSet& red, const PolygonSet& blue, SceneOperation operation,
                        const PolygonSet& result);

}  // namespace clipora
