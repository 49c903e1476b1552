#include "control/clip_polygons.h"
#include "control/input_polygons.h"
#include "control/scene_controller.h"
#include "scene/bake_transform.h"
#include "scene/scene_state.h"

namespace clipora {

void CopyBaked(const Polygon_2D& source, Polygon_2D& copy)
{
    copy.CopyFrom(&source);
    BakeTransform(copy, Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
}

bool SceneController::RefusesInputs(const std::string& command, InputProblem problemOf)
{
    for (std::size_t i = 0; i < 2; ++i) {
        if (auto problem = problemOf(*g_sceneList[i], i)) {
            m_host.ReportProblem(command + " refused, " + *problem);
            return true;
        }
    }
    return false;
}

void SceneController::StartClipping()
{
    LeaveClipSteps();
    if (g_sceneList.size() != 2)
        return;
    if (RefusesInputs("Start Clipping"))
        return;
    m_host.StopAnimationTimer();

    Polygon_2D& first = *g_sceneList.front();
    Polygon_2D& second = *g_sceneList.back();
    first.m_angularVelocity = 0.0;
    second.m_angularVelocity = 0.0;

    // The copies may die with this call: the output holds their vertices by shared
    // ownership, not through them.
    Polygon_2D secondCopy;
    CopyBaked(second, secondCopy);
    Polygon_2D firstCopy;
    CopyBaked(first, firstCopy);

    const std::shared_ptr<Polygon_2D> result = ClipPolygons(firstCopy, secondCopy);
    result->m_fillColor = COLOR_YELLOW;

    // Restarted only once the output is complete, so no step sees it half built.
    if (m_host.m_bPlaying != 0)
        m_host.StartAnimationTimer();
    g_sceneList.push_back(result);
    m_host.RepaintNow();
}

}  // namespace clipora
