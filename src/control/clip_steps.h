#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clipping/clip_core.h"
#include "control/scene_operation.h"

namespace clipora {

// The stages of the clip as the step-through shows them, in order. The walk of red comes
// before the walk of blue whichever input the run took as its a; the assembly shows only
// where the result has holes.
enum class StepPhase { Inputs, Crossings, WalkOfA, WalkOfB, Joins, Assembly, Pieces };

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

// A ring of one input, by index into the rings the run read (see StepOperation).
struct RingRef {
    Input input = Input::A;
    std::size_t ring = 0;
};

// A hole of the assembled result: its polygon, and the hole there.
struct HoleRef {
    std::size_t polygon = 0;
    std::size_t hole = 0;
};

// What a step-through of an operation other than the default intersection of two rings
// shows beyond it, from the overlay's own run: the operation, whether the run took blue
// as its a (blue minus red is a - b with the inputs swapped), every ring as the run read
// them with where each came from, and the assembled result.
struct StepOperation {
    bool overlaid = false;  // false: the default intersection, as ClipRings makes it
    SceneOperation chosen = DEFAULT_OPERATION;
    bool swapped = false;
    std::vector<Ring> ringsA;
    std::vector<Ring> ringsB;
    std::vector<RingOrigin> originsA;
    std::vector<RingOrigin> originsB;
    PolygonSet polygons;
    // The inputs as given, red and blue, for the figures of the last step.
    PolygonSet red;
    PolygonSet blue;

    // The run's input that is red.
    Input Red() const { return swapped ? Input::B : Input::A; }
    bool IsRed(Input input) const { return input == Red(); }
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
    std::optional<RingRef> focusRing;     // a ring no crossing touches, outlined
    std::optional<Vector_2D> testPoint;   // where that ring's side was read
    bool polygonsFilled = false;          // the assembled polygons, filled, their holes open
    std::optional<HoleRef> focusHole;     // a hole and its outer ring, outlined
    std::string text;                     // one or two plain sentences
};

// The whole step list of one clip, computed once from its output, in time and memory
// linear in it: the inputs, each crossing, each stretch of both walks, each join, and
// the finished pieces.
// For an overlaid run, the walks' texts say what the operation keeps from the keep
// table, a ring no crossing touches gets a step of its own, and the assembly a step for
// each hole.
std::vector<ClipStep> BuildClipSteps(const Ring& a, const Ring& b, const ClipResult& result,
                                     const StepOperation& operation = {});

// "Step k of N", k counted from 1.
std::string StepCounterText(std::size_t index, std::size_t count);

}  // namespace clipora
