#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// The stages of the clip as the step-through shows them, in order.
enum class StepPhase { Inputs, Crossings, WalkOfA, WalkOfB, Joins, Pieces };

struct StretchRef {
    Input walk = Input::A;  // the walk of a or of b
    std::size_t index = 0;  // into that walk's stretches

    friend bool operator==(const StretchRef&, const StretchRef&) = default;
};

// One step of the step-through: what it draws, by index into the clip's output, and
// what it says. Later steps keep what earlier ones drew, so each step lists all of it.
struct ClipStep {
    StepPhase phase = StepPhase::Inputs;
    bool inputVertices = false;          // the two inputs' vertices, as dots
    std::vector<std::size_t> crossings;  // marked and numbered
    std::optional<std::size_t> focusCrossing;
    std::vector<StretchRef> stretches;  // drawn by their location
    std::optional<StretchRef> focusStretch;
    std::vector<ChainRef> chains;           // collected inside chains, drawn as chains
    std::vector<ChainRef> joined;           // chains of the piece being joined, in joining order
    std::vector<std::size_t> closedPieces;  // outlined
    bool piecesFilled = false;              // the finished pieces, filled
    std::string text;                       // one or two plain sentences
};

// The whole step list of one clip, computed once from its output: the inputs, each
// crossing, each stretch of both walks, each join, and the finished pieces.
std::vector<ClipStep> BuildClipSteps(const Ring& a, const Ring& b, const ClipResult& result);

// "Step k of N", k counted from 1.
std::string StepCounterText(std::size_t index, std::size_t count);

}  // namespace clipora
