/*
 * Maps the window's operations onto the core's and runs the overlay. CoreOperation and SwapsInputs
 * belong together: both differences give the same core operation, and only the swap tells them
 * apart, so a caller using one without the other would mix up red minus blue and blue minus red.
 */
#include "control/operation_run.h"

#include "geometry/polygon_set.h"

namespace clipora {

Operation CoreOperation(SceneOperation operation)
{
    switch (operation) {
    case SceneOperation::Intersection:
        return Operation::Intersection;
    case SceneOperation::Union:
        return Operation::Union;
    case SceneOperation::RedMinusBlue:
    case SceneOperation::BlueMinusRed:
        return Operation::Difference;
    case SceneOperation::ExclusiveOr:
        return Operation::ExclusiveOr;
    }
    return Operation::Intersection;
}

bool SwapsInputs(SceneOperation operation) { return operation == SceneOperation::BlueMinusRed; }

OverlayResult RunOperation(const PolygonSet& red, const PolygonSet& blue, SceneOperation operation)
{
    const Operation core = CoreOperation(operation);
    return SwapsInputs(operation) ? Overlay(blue, red, core) : Overlay(red, blue, core);
}

double IntersectionArea(const PolygonSet& red, const PolygonSet& blue, SceneOperation operation,
                        const PolygonSet& result)
{
    if (operation == SceneOperation::Intersection)
        return PolygonSetArea(result);
    // Red and blue can go in as they are, whatever operation ran, because an intersection does not
    // depend on their order.
    return PolygonSetArea(RunOperation(red, blue, SceneOperation::Intersection).polygons);
}

}  // namespace clipora
