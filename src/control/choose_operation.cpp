#include <optional>
#include <utility>

#include "control/scene_controller.h"

namespace clipora {

void SceneController::ChooseOperation(SceneOperation operation)
{
    if (operation == m_scene.operation)
        return;
    const bool clipOnShow = m_scene.steps.has_value() || m_scene.Stage() == SceneStage::Clipped;
    const SceneOperation before = m_scene.operation;
    LeaveClipSteps();
    m_scene.operation = operation;
    if (!clipOnShow)
        return;
    // Start Clipping acts on inputs only, so the clip on show is set aside while it runs.
    std::optional<ClipOutcome> shown = std::move(m_scene.outcome);
    m_scene.outcome.reset();
    StartClipping();
    if (m_scene.outcome)
        return;
    m_scene.operation = before;
    m_scene.outcome = std::move(shown);
    m_host.RepaintNow();
}

}  // namespace clipora
