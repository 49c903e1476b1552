#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "control/clip_polygons.h"
#include "control/input_polygons.h"
#include "control/input_set.h"
#include "control/operation_steps.h"
#include "control/scene_controller.h"

namespace clipora {

void SceneController::StepClipForward()
{
    StopPlayingClipSteps();
    if (!m_scene.steps) {
        EnterClipSteps();
        return;
    }
    if (m_scene.steps->AtLast())
        return;
    ++m_scene.steps->index;
    m_host.RepaintNow();
}

void SceneController::StepClipBack()
{
    StopPlayingClipSteps();
    if (!m_scene.steps || m_scene.steps->index == 0)
        return;
    --m_scene.steps->index;
    m_host.RepaintNow();
}

void SceneController::GoToClipStep(std::size_t index)
{
    StopPlayingClipSteps();
    ShowClipStep(index);
}

void SceneController::ShowClipStep(std::size_t index)
{
    if (!m_scene.steps || m_scene.steps->steps.empty())
        return;
    index = std::min(index, m_scene.steps->steps.size() - 1);
    if (index == m_scene.steps->index)
        return;
    m_scene.steps->index = index;
    m_host.RepaintNow();
}

void SceneController::StepClipToNextPhase()
{
    StopPlayingClipSteps();
    if (!m_scene.steps)
        return;
    const std::vector<ClipStep>& steps = m_scene.steps->steps;
    const StepPhase phase = m_scene.steps->Current().phase;
    std::size_t i = m_scene.steps->index;
    while (i < steps.size() && steps[i].phase == phase)
        ++i;
    if (i < steps.size())
        GoToClipStep(i);
}

// Phases run in order, so the phase before the one on show begins just after the last
// step of the phase before that.
void SceneController::StepClipToPreviousPhase()
{
    StopPlayingClipSteps();
    if (!m_scene.steps)
        return;
    const std::vector<ClipStep>& steps = m_scene.steps->steps;
    std::size_t i = m_scene.steps->index;
    while (i > 0 && steps[i - 1].phase == steps[m_scene.steps->index].phase)
        --i;
    if (i == 0)
        return;
    const StepPhase previous = steps[i - 1].phase;
    while (i > 0 && steps[i - 1].phase == previous)
        --i;
    GoToClipStep(i);
}

// The rings are prepared as Start Clipping prepares them, so the steps show the clip it
// makes: the ring clip's own steps for the intersection of two rings, the overlay's for
// any other operation or an input of several rings. The clip runs before anything
// changes: a ring the core refuses leaves the demo as it was.
void SceneController::EnterClipSteps()
{
    if (m_scene.Empty() || RefusesInputs("Step Through Clipping"))
        return;
    Polygon_2D first;
    CopyBaked(m_scene.Input(0), first);
    Polygon_2D second;
    CopyBaked(m_scene.Input(1), second);
    std::optional<ClipStepThrough> made = TakesRingClip(m_scene.operation, first, second)
                                              ? IntersectionSteps(first, second)
                                              : OperationSteps(first, second, m_scene.operation);
    if (!made)
        return;
    made->playingBefore = m_host.m_bPlaying;

    m_host.StopAnimationTimer();
    m_host.m_bPlaying = 0;
    m_scene.steps = std::move(made);
    m_host.RepaintNow();
}

// While a clip is on show the steps read its own record, as OperationSteps reads its run:
// Start Clipping made it through CleanAndClip with the same clip, so its rings are the ones
// the steps would read here. A copy, as the outcome stays on show after the step-through.
std::optional<ClipStepThrough> SceneController::IntersectionSteps(Polygon_2D& first, Polygon_2D& second)
{
    ClipStepThrough steps;
    if (m_scene.outcome && m_scene.outcome->ringClip)
        steps.result = *m_scene.outcome->ringClip;
    else
        steps.result = CleanAndClip(first, second, m_clip);
    // The crossings' edges and the pieces' points refer to the rings as the clip read them.
    steps.a = steps.result.ringA;
    steps.b = steps.result.ringB;
    steps.steps = BuildClipSteps(steps.a, steps.b, steps.result);
    return steps;
}

// The same overlay run that Start Clipping makes for the operation, on every ring of both.
// After a clip it is that clip's own run: the inputs stand still while a clip is on show,
// and a new operation or an edit replaces or drops the outcome, so its run is of these
// rings and this operation, and its figures are the steps' too. A copy, as the outcome
// stays on show after the step-through.
std::optional<ClipStepThrough>
SceneController::OperationSteps(const Polygon_2D& first, const Polygon_2D& second, SceneOperation operation)
{
    try {
        if (!m_scene.outcome || !m_scene.outcome->run)
            return OperationStepThrough(InputPolygonSet(first), InputPolygonSet(second), operation);
        ClipStepThrough steps = OperationStepThrough(*m_scene.outcome->run, InputPolygonSet(first),
                                                     InputPolygonSet(second), operation);
        steps.figures = m_scene.outcome->figures;
        return steps;
    } catch (const std::invalid_argument& problem) {
        m_host.ReportProblem("Step Through Clipping refused, " + std::string(problem.what()));
        return std::nullopt;
    }
}

void SceneController::PlayClipSteps()
{
    if (m_playingSteps) {
        StopPlayingClipSteps();
        return;
    }
    if (!m_scene.steps)
        EnterClipSteps();
    if (!m_scene.steps || m_scene.steps->AtLast())
        return;
    m_playingSteps = true;
    StartStepTimer();
}

void SceneController::StopPlayingClipSteps()
{
    if (!m_playingSteps)
        return;
    m_playingSteps = false;
    m_host.StopStepTimer();
}

void SceneController::SetClipStepPace(int stepsPerSecond)
{
    m_stepPace = std::clamp(stepsPerSecond, MIN_CLIP_STEP_PACE, MAX_CLIP_STEP_PACE);
    if (m_playingSteps)
        StartStepTimer();
}

void SceneController::StartStepTimer()
{
    m_host.StartStepTimer(1000 / m_stepPace, [this] { PlayOneStep(); });
}

void SceneController::PlayOneStep()
{
    if (!m_scene.steps || m_scene.steps->AtLast()) {
        StopPlayingClipSteps();
        return;
    }
    ShowClipStep(m_scene.steps->index + 1);
    if (m_scene.steps->AtLast())
        StopPlayingClipSteps();
}

void SceneController::DropClipSteps()
{
    StopPlayingClipSteps();
    m_scene.steps.reset();
}

void SceneController::LeaveClipSteps()
{
    if (!m_scene.steps)
        return;
    m_host.m_bPlaying = m_scene.steps->playingBefore;
    DropClipSteps();
    if (m_host.m_bPlaying != 0)
        m_host.StartAnimationTimer();
    m_host.RepaintNow();
}

void SceneController::LeaveClipStepsToEdit()
{
    if (!m_scene.steps)
        return;
    // Entering stopped the animation, and it stays so for the edit.
    DropClipSteps();
    m_host.RepaintNow();
}

}  // namespace clipora
