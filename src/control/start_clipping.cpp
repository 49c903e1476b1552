#include "control/clip_polygons.h"
#include "control/input_polygons.h"
#include "control/ring_area.h"
#include "control/scene_controller.h"
#include "scene/bake_transform.h"

namespace clipora {

void CopyBaked(const Polygon_2D& source, Polygon_2D& copy)
{
    copy.CopyFrom(&source);
    BakeTransform(copy, Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
}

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
    LeaveClipSteps();
    if (m_scene.Stage() != SceneStage::Inputs)
        return;
    if (RefusesInputs("Start Clipping"))
        return;
    m_host.StopAnimationTimer();

    Polygon_2D& first = m_scene.Input(0);
    Polygon_2D& second = m_scene.Input(1);
    first.m_angularVelocity = 0.0;
    second.m_angularVelocity = 0.0;

    // The copies may die with this call: the output holds their vertices by shared
    // ownership, not through them.
    Polygon_2D secondCopy;
    CopyBaked(second, secondCopy);
    Polygon_2D firstCopy;
    CopyBaked(first, firstCopy);
    // Measured on the rings as placed, before the clip cleans them.
    const Ring ringA = RingPoints(firstCopy);
    const Ring ringB = RingPoints(secondCopy);

    ClippedPolygons clipped = ClipPolygons(firstCopy, secondCopy);
    clipped.result->m_fillColor = COLOR_YELLOW;
    ClipOutcome outcome;
    outcome.figures = MeasureClip(ringA, ringB, PiecesArea(*clipped.result), PieceCount(*clipped.result));
    outcome.result = std::move(clipped.result);
    outcome.magenta = std::move(clipped.magenta);
    outcome.cyan = std::move(clipped.cyan);

    // Restarted only once the output is complete, so no step sees it half built.
    if (m_host.m_bPlaying != 0)
        m_host.StartAnimationTimer();
    m_scene.outcome = std::move(outcome);
    m_host.RepaintNow();
}

}  // namespace clipora
