#pragma once

// The step builder that BuildClipSteps runs, shared by the files that add its steps by
// phase: clip_steps.cpp (the builder), crossing_steps.cpp (inputs and crossings),
// walk_steps.cpp (both walks) and piece_steps.cpp (joins, assembly and the result).

#include <memory>
#include <string>
#include <vector>

#include "control/clip_steps.h"

namespace clipora::step_building {

inline Input OtherOf(Input input) { return input == Input::A ? Input::B : Input::A; }

// The names of the run's inputs: a is red unless the run swapped them.
class InputNames {
public:
    explicit InputNames(const StepOperation& operation) : m_red(operation.Red()) {}
    const char* operator()(Input input) const { return input == m_red ? "red" : "blue"; }
    const char* Capital(Input input) const { return input == m_red ? "Red" : "Blue"; }

private:
    Input m_red;
};

std::string PointText(const Vector_2D& p);
std::string ChainName(const InputNames& names, const ChainRef& chain);

// Names a walk point: a crossing by its number, counted from 1 along a's boundary, and any
// other point by its position. The crossings are sorted by x once, so each name is found
// among the few crossings within the tolerance in x instead of among all of them.
class WalkPointNames {
public:
    explicit WalkPointNames(const std::vector<Crossing>& crossings);
    std::string operator()(const Vector_2D& p) const;

private:
    const std::vector<Crossing>& m_crossings;
    std::vector<std::size_t> m_byX;
};

template <typename T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <typename T>
SharedRun<T> RunOf(const SharedList<T>& list, std::size_t first, std::size_t count)
{
    return SharedRun<T>(list, first, count);
}

// The lists every step draws from, in the order the steps add to them: the crossings,
// both walks' stretches (a's, then b's), the chains as they are completed, each piece's
// chains in joining order, and the pieces as they close. A step names the run it draws.
class StepBuilder {
public:
    StepBuilder(const Ring& a, const Ring& b, const ClipResult& result, const StepOperation& operation);

    std::vector<ClipStep> Build();

private:
    // Each step starts from what the one before drew: the same runs, without its focus.
    ClipStep& Next(StepPhase phase);

    void AddInputs();

    void AddCrossings();

    void AddWalk(Input input, StepPhase phase);

    // "inside blue. Union drops red's stretches inside blue": where the stretch lies, and
    // what the operation's keep table does with it.
    std::string KeepSentence(Input input, const WalkStretch& stretch) const;

    // Whether the other walk keeps a shared stretch that this one leaves: the result runs
    // along a shared boundary once.
    bool SharedKeptByOther(Input input, const WalkStretch& stretch) const;

    // For each ring of the walked input, whether a crossing lies on it.
    std::vector<bool> RingsTouched(Input input) const;

    // A ring that meets no boundary of the other input lies wholly on one side of it, read
    // at one point; the operation keeps, drops or reverses the whole ring.
    void AddUntouchedRing(Input input, std::size_t ring, StepPhase phase);

    // A walk of a boundary that never meets the other one may keep a chain without
    // naming it in any stretch; it is shown at the end of that walk.
    void AddChainsWithoutStretches(Input input, const Walk& walk, StepPhase phase);

    bool ChainShown(const ChainRef& chain) const;

    void Show(ClipStep& step, const ChainRef& chain);

    // For each chain of the walk, its last stretch; past the end for a chain that no
    // stretch names.
    static std::vector<std::size_t> LastStretchOfEachChain(const Walk& walk);

    static std::string Capitalised(std::string text);

    void AddJoins();

    // Where the result has holes: the rings turning clockwise are holes, each in the
    // smallest outer ring that contains it.
    void AddAssembly();

    void AddFinish();

    // The result as assembled: polygons with their holes.
    void AddOverlaidFinish(ClipStep& step);

    bool Overlaid() const { return m_operation.overlaid; }
    const Walk& WalkOf(Input input) const { return input == Input::A ? m_result.walkOfA : m_result.walkOfB; }
    const std::vector<Ring>& RingsOf(Input input) const
    {
        return input == Input::A ? m_operation.ringsA : m_operation.ringsB;
    }
    const std::vector<RingOrigin>& OriginsOf(Input input) const
    {
        return input == Input::A ? m_operation.originsA : m_operation.originsB;
    }

    const Ring& m_a;
    const Ring& m_b;
    const ClipResult& m_result;
    const StepOperation& m_operation;
    const InputNames m_input;
    const WalkPointNames m_names;
    const Input m_red;
    SharedList<std::size_t> m_crossings = std::make_shared<std::vector<std::size_t>>();
    SharedList<StretchRef> m_stretches = std::make_shared<std::vector<StretchRef>>();
    SharedList<ChainRef> m_chains = std::make_shared<std::vector<ChainRef>>();
    SharedList<ChainRef> m_joins = std::make_shared<std::vector<ChainRef>>();
    SharedList<std::size_t> m_pieces = std::make_shared<std::vector<std::size_t>>();
    std::vector<bool> m_chainShown[2];  // for a's walk and b's
    std::vector<ClipStep> m_steps;
};

}  // namespace clipora::step_building
