#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "clipping/clip_core.h"
#include "control/input_polygons.h"
#include "control/scene.h"
#include "control/scene_host.h"
#include "geometry/polygon_2d.h"
#include "scene/scene_description.h"

namespace clipora {

// The paces the step-through plays at, in steps a second.
inline constexpr int MIN_CLIP_STEP_PACE = 1;
inline constexpr int MAX_CLIP_STEP_PACE = 50;
inline constexpr int DEFAULT_CLIP_STEP_PACE = 4;

// Carries out every command that changes the scene state, and the animation.
class SceneController {
public:
    // The ring clip that Start Clipping makes and the step-through shows; a test may hand in
    // its own.
    explicit SceneController(SceneHost& host, RingClip clip = &ClipCleanRings) : m_host(host), m_clip(clip) {}

    // The scene the commands act on; the host repaints it when told to. The editor
    // draws into the same scene.
    const Scene& GetScene() const { return m_scene; }
    Scene& EditScene() { return m_scene; }

    // Play (32773): on an empty scene builds one, repaints and sets the flag;
    // otherwise toggles the flag. Setting the flag also starts the timer. In the
    // step-through it leaves it and plays. While a polygon is being drawn it refuses to
    // play, with the reason, through the host.
    void TogglePlay();
    // Reset Scene (32774) is ResetScene followed by RepaintNow.
    void ResetScene();
    // Start Clipping (32775): acts only on a scene of exactly two polygons, and refuses
    // (with the reason, through the host) one that is not simple or is still being drawn.
    void StartClipping();
    // Replaces the scene by the two polygons of a kept scene, which SceneProblem passed,
    // with their further rings, takes its operation, and repaints. The flag and the timer
    // are left as they are, as by Reset Scene.
    void OpenScene(const SceneDescription& scene);
    // Next Scene (32779): one step and a repaint, only while stopped.
    void NextScene();
    // A timer expiry: one step and a repaint while playing; other ids are ignored.
    void Tick(int timerId);

    // Runs a command now, or, while a reunion pause holds the scene still, once the
    // pause and the step it belongs to are over; commands keep the order they came in. One
    // that a waiting command gives as it runs is part of it, and runs at once.
    void Run(std::function<void()> command);
    bool Pausing() const { return m_pausing; }

    // Edit > Operation: what the next Start Clipping makes of red and blue. A clip on
    // show, or the step-through's, is made again with it at once, so the user sees the
    // new result; were that clip refused, the clip on show and its operation stay.
    void ChooseOperation(SceneOperation operation);

    // Step Through Clipping: with two polygons in the scene (clipped or not), stops the
    // animation and shows their clip from its first step; in the step-through, the next step.
    // It refuses what Start Clipping refuses, with the same reason.
    void StepClipForward();
    // The previous step of the step-through; nothing outside it.
    void StepClipBack();
    // In the step-through, step `index` (clamped to the last), the first step of the next
    // phase, or the first step of the phase before the one on show; nothing outside it.
    // Each repaints only when the step changes.
    void GoToClipStep(std::size_t index);
    void StepClipToNextPhase();
    void StepClipToPreviousPhase();
    // Play Clip Steps: enters the step-through as StepClipForward does when it is not on,
    // then shows one step after another at the pace set, stopping at the last; while
    // playing, it stops. Every other command stops the play before it acts.
    void PlayClipSteps();
    void StopPlayingClipSteps();
    bool PlaysClipSteps() const { return m_playingSteps; }
    // Steps a second, clamped to the range above; a play under way takes the new pace.
    void SetClipStepPace(int stepsPerSecond);
    int ClipStepPace() const { return m_stepPace; }
    // Back to the demo as it was before the step-through, the animation flag included.
    // Reset Scene, Open Scene and Start Clipping leave the same way before they act.
    void LeaveClipSteps();
    // Out of the step-through for an edit, the animation left stopped: the steps
    // describe the polygons as they were on entering, and an edit acts only while stopped.
    void LeaveClipStepsToEdit();
    // The step-through in progress, or null: the scene's.
    const ClipStepThrough* ClipSteps() const { return m_scene.steps ? &*m_scene.steps : nullptr; }

    // Animation steps since the last Reset Scene that turned the two polygons (none do
    // once they are clipped): with the seed, what reproduces the scene.
    int AnimationStepsSinceReset() const { return m_animationSteps; }

    // One animation step; `then` follows it, at once or after the reunion pause.
    void AnimationStep(const std::function<void()>& then = {});

private:
    // A random polygon at the centre of the view.
    std::shared_ptr<Polygon_2D> RandomPolygon();
    void StartPlaying();
    void PauseForReunion(std::function<void()> resume);
    void PauseOnce(int index, std::function<void()> resume);
    void RunWaitingCommands();
    void EnterClipSteps();
    // The step-through of the default intersection of two rings, through the clip handed
    // in, and of any other operation or inputs of several rings, through the overlay; empty,
    // with the problem reported, when refused. Both take the inputs as CopyBaked places
    // them; IntersectionSteps cleans their rings first. While a clip is on show, both read
    // its own record instead of clipping again.
    std::optional<ClipStepThrough> IntersectionSteps(Polygon_2D& first, Polygon_2D& second);
    std::optional<ClipStepThrough> OperationSteps(const Polygon_2D& first, const Polygon_2D& second,
                                                  SceneOperation operation);
    void ShowClipStep(std::size_t index);
    void PlayOneStep();
    void StartStepTimer();
    // Ends the step-through, and its play with it.
    void DropClipSteps();
    // Reports, naming `command`, why one of the two inputs cannot be clipped, or what
    // else `problemOf` finds; a polygon being drawn is never played, as it would not turn.
    using InputProblem = std::optional<std::string> (*)(const Polygon_2D& polygon, std::size_t index);
    bool RefusesInputs(const std::string& command, InputProblem problemOf = &ClipInputProblem);
    // Start Clipping's outcome for the default operation, through ClipPolygons with the
    // clip handed in, and for any other through the overlay; empty, with the problem
    // reported, when refused.
    std::optional<ClipOutcome> IntersectionOutcome(Polygon_2D& first, Polygon_2D& second, const Ring& ringA,
                                                   const Ring& ringB);
    std::optional<ClipOutcome> OperationOutcome(const PolygonSet& a, const PolygonSet& b,
                                                SceneOperation operation);

    SceneHost& m_host;
    RingClip m_clip;
    Scene m_scene;
    bool m_pausing = false;
    bool m_runningWaiting = false;
    std::deque<std::function<void()>> m_waiting;
    int m_animationSteps = 0;
    bool m_playingSteps = false;
    int m_stepPace = DEFAULT_CLIP_STEP_PACE;
};

// Deep-copies a scene polygon into a fresh `copy` and bakes its transform, so the
// copy holds view coordinates: the form in which Start Clipping hands it to the clip.
void CopyBaked(const Polygon_2D& source, Polygon_2D& copy);

// The reunion pause: five parts of half a second, with a repaint between them.
inline constexpr int REUNION_PAUSE_PARTS = 5;
inline constexpr int REUNION_PAUSE_PART_MS = 500;

// The rectangle every scene polygon is generated in.
inline constexpr RECT GENERATION_AREA{100, 100, 550, 430};

}  // namespace clipora
