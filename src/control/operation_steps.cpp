/*
 * Repacks one overlay run as a step-through: crossings, walks and pieces go into its result, the
 * ring lists, origins and assembled polygons into its operation part, and the steps are built from
 * both.
 */
#include "control/operation_steps.h"

#include <utility>

#include "control/operation_run.h"

namespace clipora {

ClipStepThrough OperationStepThrough(const PolygonSet& red, const PolygonSet& blue, SceneOperation operation)
{
    return OperationStepThrough(RunOperation(red, blue, operation), red, blue, operation);
}

ClipStepThrough OperationStepThrough(OverlayResult run, const PolygonSet& red, const PolygonSet& blue,
                                     SceneOperation operation)
{
    ClipStepThrough through;
    StepOperation& steps = through.operation;
    steps.overlaid = true;
    steps.chosen = operation;
    steps.swapped = SwapsInputs(operation);
    // Copied here, before the ring lists are moved away below; an input without rings leaves its
    // ring as it was made.
    if (!run.ringsA.empty())
        through.a = run.ringsA.front();
    if (!run.ringsB.empty())
        through.b = run.ringsB.front();
    through.result.crossings = std::move(run.crossings);
    through.result.walkOfA = std::move(run.walkOfA);
    through.result.walkOfB = std::move(run.walkOfB);
    through.result.pieces = std::move(run.pieces);
    steps.ringsA = std::move(run.ringsA);
    steps.ringsB = std::move(run.ringsB);
    steps.originsA = std::move(run.originsA);
    steps.originsB = std::move(run.originsB);
    steps.polygons = std::move(run.polygons);
    // Kept by colour, whereas the rings above follow the run's a and b, which a swap exchanges.
    steps.red = red;
    steps.blue = blue;
    // Comes last, since the builder is handed everything filled in above.
    through.steps = BuildClipSteps(through.a, through.b, through.result, through.operation);
    return through;
}

}  // namespace clipora
