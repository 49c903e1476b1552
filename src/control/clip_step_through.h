#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "clipping/clip_core.h"
#include "control/clip_figures.h"
#include "control/clip_steps.h"

namespace clipora {

// The step-through of one clip: the two baked rings, the core's output for them and
// its steps, all made once on entering; moving between steps only changes the index.
// For another operation than the default, a and b are the first ring of the run's a and
// b, and `operation` holds the rest of the run.
struct ClipStepThrough {
    Ring a;
    Ring b;
    ClipResult result;
    StepOperation operation;
    std::vector<ClipStep> steps;
    // The figures of the clip on show when the step-through was entered, where it read that
    // clip's run; empty where MeasureClipSteps measures them itself.
    std::optional<ClipFigures> figures;
    std::size_t index = 0;
    int playingBefore = 0;  // the animation flag to give back on leaving

    const ClipStep& Current() const { return steps[index]; }
    bool AtLast() const { return index + 1 == steps.size(); }
};

}  // namespace clipora
