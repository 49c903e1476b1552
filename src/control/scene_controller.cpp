#include "control/scene_controller.h"

#include <cmath>
#include <memory>
#include <utility>

#include "scene/generate_random_polygon.h"

namespace clipora {

namespace {

void ReverseMotion(Polygon_2D& polygon)
{
    polygon.m_velocity = polygon.m_velocity * -1.0;
    polygon.m_angularVelocity = -polygon.m_angularVelocity;
}

void ReverseDriftingPieces(const ClipOutcome& clip)
{
    ReverseMotion(*clip.magenta);
    ReverseMotion(*clip.cyan);
}

}  // namespace

void SceneController::TogglePlay()
{
    if (m_scene.steps) {
        DropClipSteps();
        StartPlaying();
        m_host.RepaintNow();
    } else if (m_scene.Empty()) {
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
    m_scene.Clear();
    m_scene.inputs[0] = RandomPolygon();
    m_scene.inputs[0]->m_name = "RED_INIT";
    m_scene.inputs[0]->m_fillColor = COLOR_RED;
    m_scene.inputs[1] = RandomPolygon();
    m_scene.inputs[1]->m_name = "BLUE_INIT";
    m_scene.inputs[1]->m_fillColor = COLOR_BLUE;
}

std::shared_ptr<Polygon_2D> SceneController::RandomPolygon()
{
    auto polygon = std::make_shared<Polygon_2D>();
    GenerateRandomPolygon(polygon.get(), GENERATION_AREA);
    const RECT r = m_host.GetViewRect();
    // Int division first, as the pixel centre of the view.
    polygon->m_position =
        Vector_2D(static_cast<double>((r.left + r.right) / 2), static_cast<double>((r.top + r.bottom) / 2));
    return polygon;
}

void SceneController::NextScene()
{
    if (m_host.m_bPlaying != 0 || m_scene.steps)
        return;
    AnimationStep([this] { m_host.RepaintNow(); });
}

void SceneController::Tick(int timerId)
{
    if (timerId != ANIMATION_TIMER_ID || m_host.m_bPlaying == 0 || m_pausing || m_scene.steps)
        return;
    AnimationStep([this] { m_host.RepaintNow(); });
}

void SceneController::AnimationStep(const std::function<void()>& then)
{
    ClipOutcome* clip = m_scene.outcome ? &*m_scene.outcome : nullptr;
    if (clip != nullptr && Distance(clip->magenta->m_position, clip->turnPoint) < TOLERANCE_2D) {
        if (std::fabs(clip->turnPoint.m_x) <= TOLERANCE_2D) {  // back at the start: hold, then go out
            PauseForReunion([this, then] {
                if (m_host.m_bPlaying != 0)
                    m_host.StartAnimationTimer();
                // Commands wait for the pause, so the clip is still there, unless the
                // scene was changed past them.
                if (m_scene.outcome) {
                    m_scene.outcome->turnPoint = DRIFT_MAGENTA;
                    ReverseDriftingPieces(*m_scene.outcome);
                }
                AdvanceScene(m_scene);
                if (then)
                    then();
            });
            return;
        }
        clip->turnPoint = Vector_2D(0.0, 0.0);  // the far point: head back
        ReverseDriftingPieces(*clip);
    }
    // After a clip the two polygons stand still: only the steps that turned them count.
    if (clip == nullptr)
        ++m_animationSteps;
    AdvanceScene(m_scene);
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
