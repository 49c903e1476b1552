#include "control/scene_controller.h"

#include <cmath>
#include <memory>
#include <utility>

#include "scene/generate_random_polygon.h"
#include "scene/scene_state.h"

namespace clipora {

namespace {

void ReverseMotion(Polygon_2D& polygon)
{
    polygon.m_velocity = polygon.m_velocity * -1.0;
    polygon.m_angularVelocity = -polygon.m_angularVelocity;
}

void ReverseDriftingPieces()
{
    ReverseMotion(*g_pDriftMagenta);
    if (g_pDriftCyan != nullptr)
        ReverseMotion(*g_pDriftCyan);
}

// A polygon listed twice advances twice; only the clip result is, and it stands still.
void AdvanceScene()
{
    for (const auto& polygon : g_sceneList) {
        polygon->m_angle += polygon->m_angularVelocity;
        polygon->m_position = polygon->m_position + polygon->m_velocity;
    }
}

}  // namespace

void SceneController::TogglePlay()
{
    if (m_steps) {
        DropClipSteps();
        StartPlaying();
        m_host.RepaintNow();
    } else if (g_sceneList.empty()) {
        ResetScene();
        m_host.RepaintNow();
        StartPlaying();
    } else if (m_host.m_bPlaying != 0) {
        m_host.m_bPlaying = 0;
    } else if (!RefusesInputs("Play", &OpenInputProblem)) {
        StartPlaying();
    }
}

// A clipping or a pause sequence run while stopped leaves the timer stopped, so
// setting the flag alone would not bring the animation back.
void SceneController::StartPlaying()
{
    m_host.m_bPlaying = 1;
    m_host.StartAnimationTimer();
}

void SceneController::ResetScene()
{
    LeaveClipSteps();
    m_animationSteps = 0;
    ClearScene();
    AddRandomPolygon();
    g_sceneList.back()->m_name = "RED_INIT";
    g_sceneList.back()->m_fillColor = COLOR_RED;
    AddRandomPolygon();
    g_sceneList.back()->m_name = "BLUE_INIT";
    g_sceneList.back()->m_fillColor = COLOR_BLUE;
}

void SceneController::AddRandomPolygon()
{
    auto polygon = std::make_shared<Polygon_2D>();
    GenerateRandomPolygon(polygon.get(), GENERATION_AREA);
    g_sceneList.push_back(polygon);
    const RECT r = m_host.GetViewRect();
    // Int division first, as the pixel centre of the view.
    polygon->m_position =
        Vector_2D(static_cast<double>((r.left + r.right) / 2), static_cast<double>((r.top + r.bottom) / 2));
}

void SceneController::NextScene()
{
    if (m_host.m_bPlaying != 0 || m_steps)
        return;
    AnimationStep([this] { m_host.RepaintNow(); });
}

void SceneController::Tick(int timerId)
{
    if (timerId != ANIMATION_TIMER_ID || m_host.m_bPlaying == 0 || m_pausing || m_steps)
        return;
    AnimationStep([this] { m_host.RepaintNow(); });
}

void SceneController::AnimationStep(const std::function<void()>& then)
{
    if (g_pDriftMagenta != nullptr && Distance(g_pDriftMagenta->m_position, g_vecTurnPoint) < TOLERANCE_2D) {
        if (std::fabs(g_vecTurnPoint.m_x) <= TOLERANCE_2D) {  // back at the start: hold, then go out
            PauseForReunion([this, then] {
                g_vecTurnPoint = g_vecDriftMagenta;
                if (m_host.m_bPlaying != 0)
                    m_host.StartAnimationTimer();
                ReverseDriftingPieces();
                AdvanceScene();
                if (then)
                    then();
            });
            return;
        }
        g_vecTurnPoint = Vector_2D(0.0, 0.0);  // the far point: head back
        ReverseDriftingPieces();
    }
    // After a clip the two polygons stand still: only the steps that turned them count.
    if (g_pDriftMagenta == nullptr)
        ++m_animationSteps;
    AdvanceScene();
    if (then)
        then();
}

// Holds the reunited pieces still for five pauses, repainting between them; the
// commands given meanwhile wait for the end of the step.
void SceneController::PauseForReunion(std::function<void()> resume)
{
    m_pausing = true;
    m_host.StopAnimationTimer();
    PauseOnce(0, std::move(resume));
}

void SceneController::PauseOnce(int index, std::function<void()> resume)
{
    m_host.PauseMs(REUNION_PAUSE_PART_MS, [this, index, resume = std::move(resume)]() mutable {
        if (index + 1 < REUNION_PAUSE_PARTS) {
            m_host.RepaintNow();
            PauseOnce(index + 1, std::move(resume));
            return;
        }
        m_pausing = false;
        resume();
        RunWaitingCommands();
    });
}

void SceneController::Run(std::function<void()> command)
{
    // One given by a waiting command as it runs (mouse input handled in its turn) belongs
    // to that command's turn, ahead of those still waiting.
    if (m_runningWaiting && !m_pausing) {
        command();
        return;
    }
    m_waiting.push_back(std::move(command));
    RunWaitingCommands();
}

// A waiting command can start a pause of its own (Next Scene at a reunion); those
// behind it wait for that one too.
void SceneController::RunWaitingCommands()
{
    if (m_runningWaiting)
        return;
    m_runningWaiting = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_runningWaiting};  // also when a command throws
    while (!m_pausing && !m_waiting.empty()) {
        const std::function<void()> command = std::move(m_waiting.front());
        m_waiting.pop_front();
        command();
    }
}

}  // namespace clipora
