#pragma once

#include "clipping/overlay.h"
#include "control/clip_step_through.h"
#include "control/scene_operation.h"
#include "geometry/polygon_set.h"

namespace clipora {

// The step-through of any operation on red and blue, from one overlay run: its crossings,
// walks, pieces and assembled result, and the steps built from them. Throws
// std::invalid_argument, from Overlay, for an input that is not a valid polygon set.
ClipStepThrough OperationStepThrough(const PolygonSet& red, const PolygonSet& blue, SceneOperation operation);
// The same from a run already made of red and blue for the operation (see RunOperation).
ClipStepThrough OperationStepThrough(OverlayResult run, const PolygonSet& red, const PolygonSet& blue,
                                     SceneOperation operation);

}  // namespace clipora
