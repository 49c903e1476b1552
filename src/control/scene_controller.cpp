#include "control/scene_controller.h"

#include <cmath>
#include <memory>

#include "scene/generate_random_polygon.h"
#include "scene/scene_state.h"

namespace clipora {

namespace {

constexpr int PAUSE_COUNT = 5;
constexpr int PAUSE_MS = 500;

void ReverseMotion(Polygon_2D& polygon)
{
    polygon.m_velocity = polygon.m_velocity * -1.0;
    polygon.m_angularVelocity = -polygon.m_angularVelocity;
}

}  // namespace

void SceneController::TogglePlay()
{
    if (m_steps) {
        m_steps.reset();
        StartPlaying();
        m_host.RepaintNow();
    } else if (g_sceneList.empty()) {
        ResetScene();
        m_host.RepaintNow();
        StartPlaying();
    } else if (m_host.m_bPlaying != 0) {
        m_host.m_bPlaying = 0;
    } else {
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
    AnimationStep();
    m_host.RepaintNow();
}

void SceneController::Tick(int timerId)
{
    if (timerId != ANIMATION_TIMER_ID || m_host.m_bPlaying == 0 || m_steps)
        return;
    AnimationStep();
    m_host.RepaintNow();
}

void SceneController::AnimationStep()
{
    if (g_pDriftMagenta != nullptr && Distance(g_pDriftMagenta->m_position, g_vecTurnPoint) < TOLERANCE_2D) {
        if (std::fabs(g_vecTurnPoint.m_x) > TOLERANCE_2D) {  // the far point: head back
            g_vecTurnPoint = Vector_2D(0.0, 0.0);
        } else {
            RunReunionPause();
            g_vecTurnPoint = g_vecDriftMagenta;
            if (m_host.m_bPlaying != 0)
                m_host.StartAnimationTimer();
        }
        ReverseMotion(*g_pDriftMagenta);
        if (g_pDriftCyan != nullptr)
            ReverseMotion(*g_pDriftCyan);
    }
    // After a clip the two polygons stand still: only the steps that turned them count.
    if (g_pDriftMagenta == nullptr)
        ++m_animationSteps;
    // A polygon listed twice advances twice; only the clip result is, and it stands still.
    for (const auto& polygon : g_sceneList) {
        polygon->m_angle += polygon->m_angularVelocity;
        polygon->m_position = polygon->m_position + polygon->m_velocity;
    }
}

// Holds the reunited pieces still; the repaints go straight to the screen because
// the blocked thread handles no paint requests meanwhile.
void SceneController::RunReunionPause()
{
    m_host.StopAnimationTimer();
    for (int i = 0; i < PAUSE_COUNT; ++i) {
        if (i > 0)
            m_host.RepaintNow();
        m_host.PauseMs(PAUSE_MS);
    }
}

}  // namespace clipora
