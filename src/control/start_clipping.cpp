/*
 * Clips the scene's two inputs and puts the outcome into the scene. The inputs are checked and
 * brought to rest, then copied with their placement baked into the vertices, and the copies go
 * either through the ring clip or through the overlay of polygon sets. Both routes return the same
 * kind of outcome, or nothing when the work is refused, and the scene's outcome is replaced only
 * when there is one.
 */
#include "control/clip_polygons.h"
#include "control/input_polygons.h"
#include "control/input_set.h"
#include "control/operation_run.h"
#include "control/ring_area.h"
#include "control/scene_controller.h"
#include "scene/bake_transform.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace clipora {

// Only the copy is baked, so the input on show keeps its own vertices and frame.
void CopyBaked(const Polygon_2D& source, Polygon_2D& copy)
{
    copy.CopyFrom(&source);
    BakeTransform(copy, Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
}

// Stops at the first input with a problem, so the user gets one line even when both are at fault.
bool SceneController::RefusesInputs(const std::string& command, InputProblem problemOf)
{
    for (std::size_t i = 0; i < 2; ++i) {
        if (auto problem = problemOf(m_scene.Input(i), i)) {
            m_host.ReportProblem(command + " refused, " + *problem);
            return true;
        }
    }
    return false;
}

void SceneController::StartClipping()
{
    // Comes before the stage test, so the steps are left even when there is nothing to clip.
    LeaveClipSteps();
    if (m_scene.Stage() != SceneStage::Inputs)
        return;
    // Checked before the timer and the spins are touched, so a refusal here leaves the polygons
    // turning.
    if (RefusesInputs("Start Clipping"))
        return;
    m_host.StopAnimationTimer();

    Polygon_2D& first = m_scene.Input(0);
    Polygon_2D& second = m_scene.Input(1);
    // The timer may run again below; with no spin the inputs stay where they were clipped.
    first.m_angularVelocity = 0.0;
    second.m_angularVelocity = 0.0;

    // The copies may die with this call: the output holds their vertices by shared
    // ownership, not through them.
    Polygon_2D secondCopy;
    CopyBaked(second, secondCopy);
    Polygon_2D firstCopy;
    CopyBaked(first, firstCopy);
    // Measured on the rings as placed, before the clip cleans them.
    std::optional<ClipOutcome> made;
    if (TakesRingClip(m_scene.operation, firstCopy, secondCopy))
        made = IntersectionOutcome(firstCopy, secondCopy, RingPoints(firstCopy), RingPoints(secondCopy));
    else
        made = OperationOutcome(InputPolygonSet(firstCopy), InputPolygonSet(secondCopy), m_scene.operation);
    // The reason has already been reported by OperationOutcome. The timer resumes if it was
    // playing, and the scene's outcome stays as it was.
    if (!made) {
        if (m_host.m_bPlaying != 0)
            m_host.StartAnimationTimer();
        return;
    }

    // Restarted only once the output is complete, so no step sees it half built.
    if (m_host.m_bPlaying != 0)
        m_host.StartAnimationTimer();
    m_scene.outcome = std::move(made);
    // An empty intersection passes without a message; the other operations explain the empty view.
    // The outcome is kept and painted either way.
    if (m_scene.outcome->figures.pieces == 0 && m_scene.operation != DEFAULT_OPERATION)
        m_host.ReportProblem(OperationLabel(m_scene.operation) +
                             " leaves nothing: no part of the result remains");
    m_host.RepaintNow();
}

// `first` and `second` are working copies the clip may change, so the areas are measured from
// `ringA` and `ringB`, taken beforehand.
std::optional<ClipOutcome> SceneController::IntersectionOutcome(Polygon_2D& first, Polygon_2D& second,
                                                                const Ring& ringA, const Ring& ringB)
{
    ClippedRings clipped = ClipPolygons(first, second, m_clip);
    ClippedPolygons& polygons = clipped.polygons;
    polygons.result->m_fillColor = COLOR_YELLOW;
    ClipOutcome outcome;
    // The result is measured before the next line moves it away.
    outcome.figures = MeasureClip(ringA, ringB, PiecesArea(*polygons.result), PieceCount(*polygons.result));
    outcome.result = std::move(polygons.result);
    outcome.magenta = std::move(polygons.magenta);
    outcome.cyan = std::move(polygons.cyan);
    outcome.ringClip = std::move(clipped.clip);
    return outcome;
}

std::optional<ClipOutcome> SceneController::OperationOutcome(const PolygonSet& a, const PolygonSet& b,
                                                             SceneOperation operation)
{
    // Only std::invalid_argument counts as a refusal and becomes a status line; other exceptions
    // pass on to the caller.
    try {
        OverlaidPolygons overlaid = OverlayPolygons(a, b, operation);
        overlaid.polygons.result->m_fillColor = COLOR_YELLOW;
        ClipOutcome outcome;
        // The figures check the intersection against the reference whatever the operation,
        // as that is what the reference computes; the pieces are the operation's.
        const double intersection = IntersectionArea(a, b, operation, overlaid.run.polygons);
        // Reads the run's polygons before the run is moved into the outcome below.
        outcome.figures = MeasureClip(a, b, intersection, overlaid.run.polygons.size());
        outcome.result = std::move(overlaid.polygons.result);
        outcome.magenta = std::move(overlaid.polygons.magenta);
        outcome.cyan = std::move(overlaid.polygons.cyan);
        outcome.run = std::move(overlaid.run);
        return outcome;
    } catch (const std::invalid_argument& problem) {
        m_host.ReportProblem("Start Clipping refused, " + std::string(problem.what()));
        return std::nullopt;
    }
}

}  // namespace clipora
