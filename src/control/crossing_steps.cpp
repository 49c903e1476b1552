/*
 * Writes the opening steps: one that counts the inputs' vertices and meeting points, then one for
 * each crossing, or a single step saying that the boundaries do not meet. Each crossing step
 * widens the run of drawn crossings by one and focuses on the newest, so the marks build up along
 * a's boundary. The wording comes from the crossing's transition and kind, with the inputs named
 * by colour.
 */
#include <string>
#include <vector>

#include "control/clip_step_builder.h"
#include "control/format_text.h"
#include "control/keep_grid.h"

// The first steps of a clip's step-through: the inputs, then each crossing in turn.

namespace clipora::step_building {

namespace {

// The transitions are a's, as the crossings are numbered along a's boundary.
std::string CrossingText(const InputNames& names, const Crossing& crossing, std::size_t number)
{
    const std::string where = PointText(crossing.point);
    // With swapped inputs a is blue, so Enters reads "blue's boundary enters red".
    const char* a = names(Input::A);
    const char* b = names(Input::B);
    std::string text;
    switch (crossing.walkOfA) {
    case Transition::Enters:
        text = FormatText("Crossing %zu: %s's boundary enters %s at %s.", number, a, b, where.c_str());
        break;
    case Transition::Leaves:
        text = FormatText("Crossing %zu: %s's boundary leaves %s at %s.", number, a, b, where.c_str());
        break;
    case Transition::Touches:
        text = FormatText("Crossing %zu: %s's boundary touches %s at %s without crossing it.", number, a, b,
                          where.c_str());
        break;
    }
    switch (crossing.kind) {
    case CrossingKind::Proper:
        break;
    case CrossingKind::VertexOnEdge:
        text += " A vertex of one boundary lies on the other there.";
        break;
    case CrossingKind::OverlapEnd:
        text += " It is one end of a stretch both boundaries share.";
        break;
    }
    return text;
}

std::size_t VertexCount(const std::vector<Ring>& rings)
{
    std::size_t count = 0;
    for (const Ring& ring : rings)
        count += ring.size();
    return count;
}

}  // namespace

void StepBuilder::AddInputs()
{
    const std::size_t count = m_result.crossings.size();
    // An overlaid run counts the vertices of all rings of an input, holes included; otherwise each
    // input is the one ring given.
    const std::size_t red = Overlaid() ? VertexCount(RingsOf(m_red)) : m_a.size();
    const std::size_t blue = Overlaid() ? VertexCount(RingsOf(OtherOf(m_red))) : m_b.size();
    // Refers into the newest step, so the text must be complete before Next is called again.
    std::string& text = Next(StepPhase::Inputs).text;
    text = FormatText("Red has %zu vertices and blue %zu. Their boundaries meet at %zu point%s.", red, blue,
                      count, count == 1 ? "" : "s");
    // Appended in two steps: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + a temporary.
    if (Overlaid()) {
        text += ' ';
        text += KeptText(m_operation.chosen);
    }
}

void StepBuilder::AddCrossings()
{
    const std::vector<Crossing>& crossings = m_result.crossings;
    if (crossings.empty()) {
        // The phase still gets a step here, and its run of crossings stays empty.
        Next(StepPhase::Crossings).text =
            "The boundaries do not meet: one polygon holds the other whole, or they lie apart.";
        return;
    }
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        ClipStep& step = Next(StepPhase::Crossings);
        // For i = 2 the run covers indices 0 to 2, the focus is index 2 and the text says
        // "Crossing 3".
        step.crossings = RunOf(m_crossings, 0, i + 1);
        step.focusCrossing = i;
        step.text = CrossingText(m_input, crossings[i], i + 1);
    }
}

}  // namespace clipora::step_building
