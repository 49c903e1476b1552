/*
 * Turns a finished clip into the list of steps that a viewer moves through. The constructor fills
 * the shared lists of crossings, stretches, joins and pieces in drawing order, and Build then runs
 * the phases in sequence, each adding its steps through Next. A step holds runs of those lists,
 * not copies, so it can start as a copy of the step before and widen a run. The chain list starts
 * empty and grows through Show, which also marks the chain as shown.
 */
#include "control/clip_steps.h"

#include <algorithm>
#include <optional>

#include "control/clip_step_builder.h"
#include "control/format_text.h"

namespace clipora::step_building {

// Formatted whole: GCC 12 at -O3 takes "(" + a temporary string for an overlapping copy
// and fails the build with -Werror=restrict.
std::string PointText(const Vector_2D& p)
{
    return FormatText("(%s, %s)", FigureText(p.m_x).c_str(), FigureText(p.m_y).c_str());
}

std::string ChainName(const InputNames& names, const ChainRef& chain)
{
    return FormatText("%s chain %zu", names(chain.input), chain.index + 1);
}

WalkPointNames::WalkPointNames(const std::vector<Crossing>& crossings) : m_crossings(crossings)
{
    m_byX.resize(crossings.size());
    for (std::size_t i = 0; i < crossings.size(); ++i)
        m_byX[i] = i;
    // Sorts indices and leaves the crossings in place, since an index is also the crossing's
    // number less one.
    std::sort(m_byX.begin(), m_byX.end(),
              [&](std::size_t l, std::size_t r) { return crossings[l].point.m_x < crossings[r].point.m_x; });
}

std::string WalkPointNames::operator()(const Vector_2D& p) const
{
    // The first crossing by number that coincides with p, as a scan in number order finds.
    std::optional<std::size_t> found;
    // Starts at the first crossing not left of the tolerance window; the loop ends beyond its
    // right edge. Order by x says nothing about numbers, so the whole window is searched: if
    // indices 4 and 2 both coincide with p, 2 wins and the name is "crossing 3".
    auto it = std::lower_bound(m_byX.begin(), m_byX.end(), p.m_x - TOLERANCE_2D,
                               [&](std::size_t i, double x) { return m_crossings[i].point.m_x < x; });
    for (; it != m_byX.end() && m_crossings[*it].point.m_x <= p.m_x + TOLERANCE_2D; ++it)
        if (Coincide(m_crossings[*it].point, p) && (!found || *it < *found))
            found = *it;
    return found ? FormatText("crossing %zu", *found + 1) : PointText(p);
}

StepBuilder::StepBuilder(const Ring& a, const Ring& b, const ClipResult& result,
                         const StepOperation& operation)
    : m_a(a),
      m_b(b),
      m_result(result),
      m_operation(operation),
      m_input(operation),
      m_names(result.crossings),
      m_red(operation.Red())
{
    const std::size_t crossings = result.crossings.size();
    m_crossings->reserve(crossings);
    for (std::size_t i = 0; i < crossings; ++i)
        m_crossings->push_back(i);
    // Red's walk comes first, whichever input it is.
    m_stretches->reserve(result.walkOfA.stretches.size() + result.walkOfB.stretches.size());
    for (const Input input : {m_red, OtherOf(m_red)})
        for (std::size_t i = 0; i < WalkOf(input).stretches.size(); ++i)
            m_stretches->push_back({input, i});
    m_chainShown[0].assign(result.walkOfA.ChainCount(), false);
    m_chainShown[1].assign(result.walkOfB.ChainCount(), false);
    m_chains->reserve(result.walkOfA.ChainCount() + result.walkOfB.ChainCount());
    // Flattens the pieces' chains into one list, so a piece's joins form a contiguous run that
    // starts after the chains of all earlier pieces.
    for (const Piece& piece : result.pieces)
        m_joins->insert(m_joins->end(), piece.chains.begin(), piece.chains.end());
    m_pieces->reserve(result.pieces.size());
    for (std::size_t p = 0; p < result.pieces.size(); ++p)
        m_pieces->push_back(p);
}

std::vector<ClipStep> StepBuilder::Build()
{
    AddInputs();
    AddCrossings();
    // The phase follows the order of showing, not the input: with swapped inputs, b is red and its
    // walk still runs under WalkOfA.
    AddWalk(m_red, StepPhase::WalkOfA);
    AddWalk(OtherOf(m_red), StepPhase::WalkOfB);
    AddJoins();
    AddAssembly();
    AddFinish();
    // Moves the steps out of the builder, so Build can be called once only.
    return std::move(m_steps);
}

ClipStep& StepBuilder::Next(StepPhase phase)
{
    // The returned reference holds until the following call, which may reallocate m_steps.
    ClipStep step = m_steps.empty() ? ClipStep{} : m_steps.back();
    step.phase = phase;
    step.focusCrossing.reset();
    step.focusStretch.reset();
    step.focusRing.reset();
    step.testPoint.reset();
    step.focusHole.reset();
    step.inputVertices = phase == StepPhase::Inputs;
    step.text.clear();
    return m_steps.emplace_back(std::move(step));
}

bool StepBuilder::ChainShown(const ChainRef& chain) const
{
    const std::vector<bool>& shown = m_chainShown[chain.input == Input::A ? 0 : 1];
    return chain.index < shown.size() && shown[chain.index];
}

void StepBuilder::Show(ClipStep& step, const ChainRef& chain)
{
    std::vector<bool>& shown = m_chainShown[chain.input == Input::A ? 0 : 1];
    if (chain.index < shown.size())
        shown[chain.index] = true;
    m_chains->push_back(chain);
    // Earlier steps keep their own count, so a chain appended later does not appear in them.
    step.chains = RunOf(m_chains, 0, m_chains->size());
}

std::string StepBuilder::Capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace clipora::step_building

namespace clipora {

std::vector<ClipStep> BuildClipSteps(const Ring& a, const Ring& b, const ClipResult& result,
                                     const StepOperation& operation)
{
    return step_building::StepBuilder(a, b, result, operation).Build();
}

std::string StepCounterText(std::size_t index, std::size_t count)
{
    return FormatText("Step %zu of %zu", index + 1, count);
}

}  // namespace clipora
