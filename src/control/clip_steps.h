#pragma once

#include <cstddef>
#include <memory>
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

// A run of a list that every step of one step-through shares: a step draws what the step
// before drew plus its own addition, so it names that as the first entries of a list in
// drawing order, and a step costs the same at any size.
template <typename T>
class SharedRun {
public:
    SharedRun() = default;
    SharedRun(std::shared_ptr<const std::vector<T>> list, std::size_t first, std::size_t count)
        : m_list(std::move(list)), m_first(first), m_count(count)
    {
    }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const T& operator[](std::size_t i) const { return (*m_list)[m_first + i]; }
    const T* begin() const { return m_count == 0 ? nullptr : m_list->data() + m_first; }
    const T* end() const { return m_count == 0 ? nullptr : m_list->data() + m_first + m_count; }

private:
    std::shared_ptr<const std::vector<T>> m_list;
    std::size_t m_first = 0;
    std::size_t m_count = 0;
};

// One step of the step-through: what it draws, by index into the clip's output, and
// what it says. Later steps keep what earlier ones drew, so each step names all of it.
struct ClipStep {
    StepPhase phase = StepPhase::Inputs;
    bool inputVertices = false;        // the two inputs' vertices, as dots
    SharedRun<std::size_t> crossings;  // marked and numbered
    std::optional<std::size_t> focusCrossing;
    SharedRun<StretchRef> stretches;  // drawn by their location
    std::optional<StretchRef> focusStretch;
    SharedRun<ChainRef> chains;           // collected inside chains, drawn as chains
    SharedRun<ChainRef> joined;           // chains of the piece being joined, in joining order
    SharedRun<std::size_t> closedPieces;  // outlined
    bool piecesFilled = false;            // the finished pieces, filled
    std::string text;                     // one or two plain sentences
};

// The whole step list of one clip, computed once from its output, in time and memory
// linear in it: the inputs, each crossing, each stretch of both walks, each join, and
// the finished pieces.
std::vector<ClipStep> BuildClipSteps(const Ring& a, const Ring& b, const ClipResult& result);

// "Step k of N", k counted from 1.
std::string StepCounterText(std::size_t index, std::size_t count);

}  // namespace clipora
