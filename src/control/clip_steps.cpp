#include "control/clip_steps.h"

#include "control/format_text.h"
#include "control/ring_area.h"

namespace clipora {

namespace {

const char* NameOf(Input input) { return input == Input::A ? "red" : "blue"; }
const char* CapitalNameOf(Input input) { return input == Input::A ? "Red" : "Blue"; }
Input OtherOf(Input input) { return input == Input::A ? Input::B : Input::A; }

std::string PointText(const Vector_2D& p) { return FormatText("(%.1f, %.1f)", p.m_x, p.m_y); }

std::string ChainName(const ChainRef& chain)
{
    return FormatText("%s chain %zu", NameOf(chain.input), chain.index + 1);
}

// Crossing numbers count from 1 along a's boundary; a walk point that is no crossing is
// named by its position.
std::string WalkPointText(const std::vector<Crossing>& crossings, const Vector_2D& p)
{
    for (std::size_t i = 0; i < crossings.size(); ++i)
        if (Coincide(crossings[i].point, p))
            return FormatText("crossing %zu", i + 1);
    return PointText(p);
}

std::string CrossingText(const Crossing& crossing, std::size_t number)
{
    const std::string where = PointText(crossing.point);
    std::string text;
    switch (crossing.walkOfA) {
    case Transition::Enters:
        text = FormatText("Crossing %zu: red's boundary enters blue at %s.", number, where.c_str());
        break;
    case Transition::Leaves:
        text = FormatText("Crossing %zu: red's boundary leaves blue at %s.", number, where.c_str());
        break;
    case Transition::Touches:
        text = FormatText("Crossing %zu: red's boundary touches blue at %s without crossing it.", number,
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

const char* LocationText(Location location, Input walk)
{
    switch (location) {
    case Location::Inside:
        return walk == Input::A ? "inside blue" : "inside red";
    case Location::Outside:
        return walk == Input::A ? "outside blue" : "outside red";
    case Location::Shared:
        return walk == Input::A ? "along blue's boundary" : "along red's boundary";
    }
    return "";
}

class StepBuilder {
public:
    StepBuilder(const Ring& a, const Ring& b, const ClipResult& result) : m_a(a), m_b(b), m_result(result) {}

    std::vector<ClipStep> Build()
    {
        AddInputs();
        AddCrossings();
        AddWalk(Input::A, m_result.walkOfA, StepPhase::WalkOfA);
        AddWalk(Input::B, m_result.walkOfB, StepPhase::WalkOfB);
        AddJoins();
        AddFinish();
        return std::move(m_steps);
    }

private:
    // Each step starts from what the one before drew.
    ClipStep& Next(StepPhase phase)
    {
        ClipStep step = m_steps.empty() ? ClipStep{} : m_steps.back();
        step.phase = phase;
        step.focusCrossing.reset();
        step.focusStretch.reset();
        step.inputVertices = phase == StepPhase::Inputs;
        step.text.clear();
        return m_steps.emplace_back(std::move(step));
    }

    void AddInputs()
    {
        const std::size_t count = m_result.crossings.size();
        Next(StepPhase::Inputs).text =
            FormatText("Red has %zu vertices and blue %zu. Their boundaries meet at %zu point%s.", m_a.size(),
                       m_b.size(), count, count == 1 ? "" : "s");
    }

    void AddCrossings()
    {
        const std::vector<Crossing>& crossings = m_result.crossings;
        if (crossings.empty()) {
            Next(StepPhase::Crossings).text =
                "The boundaries do not meet: one polygon holds the other whole, or they lie apart.";
            return;
        }
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            ClipStep& step = Next(StepPhase::Crossings);
            step.crossings.push_back(i);
            step.focusCrossing = i;
            step.text = CrossingText(crossings[i], i + 1);
        }
    }

    void AddWalk(Input input, const Walk& walk, StepPhase phase)
    {
        const std::size_t count = walk.stretches.size();
        for (std::size_t i = 0; i < count; ++i) {
            const WalkStretch& stretch = walk.stretches[i];
            ClipStep& step = Next(phase);
            const StretchRef ref{input, i};
            step.stretches.push_back(ref);
            step.focusStretch = ref;
            const std::string from = WalkPointText(m_result.crossings, stretch.from);
            const std::string to = WalkPointText(m_result.crossings, stretch.to);
            step.text =
                FormatText("%s's walk, stretch %zu of %zu, from %s to %s: %s", CapitalNameOf(input), i + 1,
                           count, from.c_str(), to.c_str(), LocationText(stretch.location, input));
            if (stretch.chain >= 0) {
                const ChainRef chain{input, static_cast<std::size_t>(stretch.chain)};
                step.text += FormatText(", kept in %s.", ChainName(chain).c_str());
                if (IsLastStretchOfChain(walk, i)) {
                    step.chains.push_back(chain);
                    step.text += FormatText(" %s is complete.", Capitalised(ChainName(chain)).c_str());
                }
            } else if (stretch.location == Location::Shared) {
                step.text += FormatText(", left to %s's walk.", NameOf(OtherOf(input)));
            } else {
                step.text += ", left out.";
            }
        }
        AddChainsWithoutStretches(input, walk, phase);
    }

    // A walk of a boundary that never meets the other one may keep a chain without
    // naming it in any stretch; it is shown at the end of that walk.
    void AddChainsWithoutStretches(Input input, const Walk& walk, StepPhase phase)
    {
        std::vector<ChainRef> missing;
        for (std::size_t c = 0; c < walk.chains.size(); ++c) {
            const ChainRef chain{input, c};
            if (!Shows(chain))
                missing.push_back(chain);
        }
        if (missing.empty())
            return;
        ClipStep& step = Next(phase);
        step.chains.insert(step.chains.end(), missing.begin(), missing.end());
        step.text = FormatText("%s's walk keeps %zu chain%s of its own.", CapitalNameOf(input),
                               missing.size(), missing.size() == 1 ? "" : "s");
    }

    bool Shows(const ChainRef& chain) const
    {
        if (m_steps.empty())
            return false;
        for (const ChainRef& shown : m_steps.back().chains)
            if (shown.input == chain.input && shown.index == chain.index)
                return true;
        return false;
    }

    static bool IsLastStretchOfChain(const Walk& walk, std::size_t i)
    {
        const int chain = walk.stretches[i].chain;
        for (std::size_t j = i + 1; j < walk.stretches.size(); ++j)
            if (walk.stretches[j].chain == chain)
                return false;
        return true;
    }

    static std::string Capitalised(std::string text)
    {
        if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
        return text;
    }

    void AddJoins()
    {
        const std::vector<Piece>& pieces = m_result.pieces;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const Piece& piece = pieces[p];
            const std::size_t count = piece.chains.size();
            if (count == 0) {
                ClipStep& step = Next(StepPhase::Joins);
                step.joined.clear();
                step.closedPieces.push_back(p);
                step.text = FormatText("Piece %zu is a whole boundary of %zu vertices, closed on itself.",
                                       p + 1, piece.ring.size());
                continue;
            }
            for (std::size_t j = 0; j < count; ++j) {
                ClipStep& step = Next(StepPhase::Joins);
                if (j == 0)
                    step.joined.clear();
                step.joined.push_back(piece.chains[j]);
                const std::string chain = ChainName(piece.chains[j]);
                if (j == 0)
                    step.text = FormatText("Piece %zu starts with %s.", p + 1, chain.c_str());
                else
                    step.text = FormatText("%s joins piece %zu (%zu of %zu).", Capitalised(chain).c_str(),
                                           p + 1, j + 1, count);
                if (j + 1 == count) {
                    step.closedPieces.push_back(p);
                    step.joined.clear();
                    step.text += FormatText(" Piece %zu closes: %zu chain%s, %zu vertices.", p + 1, count,
                                            count == 1 ? "" : "s", piece.ring.size());
                }
            }
        }
    }

    void AddFinish()
    {
        ClipStep& step = Next(StepPhase::Pieces);
        step.joined.clear();
        step.piecesFilled = true;
        const std::size_t count = m_result.pieces.size();
        if (count == 0) {
            step.text = "The intersection is empty: no piece.";
            return;
        }
        step.text = FormatText("The intersection: %zu piece%s, area %.1f (red %.1f, blue %.1f).", count,
                               count == 1 ? "" : "s", PiecesArea(m_result), RingArea(m_a), RingArea(m_b));
    }

    const Ring& m_a;
    const Ring& m_b;
    const ClipResult& m_result;
    std::vector<ClipStep> m_steps;
};

}  // namespace

std::vector<ClipStep> BuildClipSteps(const Ring& a, const Ring& b, const ClipResult& result)
{
    return StepBuilder(a, b, result).Build();
}

std::string StepCounterText(std::size_t index, std::size_t count)
{
    return FormatText("Step %zu of %zu", index + 1, count);
}

}  // namespace clipora
