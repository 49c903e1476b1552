#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clipping/overlay.h"
#include "control/clip_figures.h"
#include "control/clip_polygons.h"
#include "control/clip_step_through.h"
#include "control/scene_operation.h"
#include "geometry/polygon_2d.h"

namespace clipora {

// What the last Start Clipping made of the two inputs, and where its outlines drift.
struct ClipOutcome {
    // The pieces: the result's own ring is the first, its children the others.
    std::shared_ptr<Polygon_2D> result;
    // The boundary stretches of red (magenta, a copy) and of blue (cyan) that the clip
    // kept, drifting apart and back.
    std::shared_ptr<Polygon_2D> magenta;
    std::shared_ptr<Polygon_2D> cyan;
    // Where the magenta outline turns next: DRIFT_MAGENTA on the way out, (0, 0) home.
    Vector_2D turnPoint = DRIFT_MAGENTA;
    // Measured once, when the clip was made: the pieces and the inputs no longer change.
    ClipFigures figures;
    // The clip's own record: the ring clip's for the default intersection of two rings, the
    // overlay's run for any other clip. The clip needs the walks for its outlines anyway, so
    // keeping the record costs no time, only memory linear in it, while the clip is on show;
    // a step-through entered then reads it instead of clipping the same rings once more.
    std::optional<ClipResult> ringClip;
    std::optional<OverlayResult> run;
};

enum class SceneStage { Empty, Inputs, Clipped };

// The scene: the two inputs, red and blue, each with its placement and spin, the
// outcome of their last clip, and the step-through on show. The polygons are shared, so a copy of a scene
// draws the same polygons; the outcome goes whenever the inputs change. What the inputs and the outcome hold
// is theirs alone: the rest of the program asks the scene for its stage, its inputs, its outcome and its
// drawing order, never for positions in a list.
struct Scene {
    std::array<std::shared_ptr<Polygon_2D>, 2> inputs;  // both null for no scene
    std::optional<ClipOutcome> outcome;
    // The step-through of the inputs' clip while one is on show; the view, the panel and
    // the status bar read its step, the controller moves it.
    std::optional<ClipStepThrough> steps;
    // The user's choice, not the scene's content: it outlives Clear.
    SceneOperation operation = DEFAULT_OPERATION;

    bool Empty() const { return inputs[0] == nullptr; }
    SceneStage Stage() const;
    Polygon_2D& Input(std::size_t index) const { return *inputs.at(index); }
    // Empties the scene, and each of its polygons, so that one still held elsewhere (a
    // copy of the scene, a test) no longer shows the scene that went. The operation stays.
    void Clear();
};

// The polygons in the order they are drawn: the inputs, then, after a clip, the result,
// the two outlines and the result once more, so that the outlines pass under it. With
// `inputsOnly`, the inputs alone, as under a step-through.
std::vector<std::shared_ptr<const Polygon_2D>> DrawingOrder(const Scene& scene, bool inputsOnly = false);

// The scene's state in a word or two: "No scene", "Spinning", "Stopped", or after a
// clip "Clipped: 3 pieces" ("1 piece", "no piece").
std::string SceneStateText(SceneStage stage, int playing, std::size_t pieces);

// One animation step: every polygon moves and turns by its own velocities.
void AdvanceScene(Scene& scene);

}  // namespace clipora
