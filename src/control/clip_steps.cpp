#include "control/clip_steps.h"

#include <algorithm>
#include <optional>

#include "control/format_text.h"
#include "control/ring_area.h"

namespace clipora {

namespace {

const char* NameOf(Input input) { return input == Input::A ? "red" : "blue"; }
const char* CapitalNameOf(Input input) { return input == Input::A ? "Red" : "Blue"; }
Input OtherOf(Input input) { return input == Input::A ? Input::B : Input::A; }

// Formatted whole: GCC 12 at -O3 takes "(" + a temporary string for an overlapping copy
// and fails the build with -Werror=restrict.
std::string PointText(const Vector_2D& p)
{
    return FormatText("(%s, %s)", FigureText(p.m_x).c_str(), FigureText(p.m_y).c_str());
}

std::string ChainName(const ChainRef& chain)
{
    return FormatText("%s chain %zu", NameOf(chain.input), chain.index + 1);
}

// Names a walk point: a crossing by its number, counted from 1 along a's boundary, and any
// other point by its position. The crossings are sorted by x once, so each name is found
// among the few crossings within the tolerance in x instead of among all of them.
class WalkPointNames {
public:
    explicit WalkPointNames(const std::vector<Crossing>& crossings) : m_crossings(crossings)
    {
        m_byX.resize(crossings.size());
        for (std::size_t i = 0; i < crossings.size(); ++i)
            m_byX[i] = i;
        std::sort(m_byX.begin(), m_byX.end(), [&](std::size_t l, std::size_t r) {
            return crossings[l].point.m_x < crossings[r].point.m_x;
        });
    }

    std::string operator()(const Vector_2D& p) const
    {
        // The first crossing by number that coincides with p, as a scan in number order finds.
        std::optional<std::size_t> found;
        auto it = std::lower_bound(m_byX.begin(), m_byX.end(), p.m_x - TOLERANCE_2D,
                                   [&](std::size_t i, double x) { return m_crossings[i].point.m_x < x; });
        for (; it != m_byX.end() && m_crossings[*it].point.m_x <= p.m_x + TOLERANCE_2D; ++it)
            if (Coincide(m_crossings[*it].point, p) && (!found || *it < *found))
                found = *it;
        return found ? FormatText("crossing %zu", *found + 1) : PointText(p);
    }

private:
    const std::vector<Crossing>& m_crossings;
    std::vector<std::size_t> m_byX;
};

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
    StepBuilder(const Ring& a, const Ring& b, const ClipResult& result)
        : m_a(a), m_b(b), m_result(result), m_names(result.crossings)
    {
        const std::size_t crossings = result.crossings.size();
        m_crossings->reserve(crossings);
        for (std::size_t i = 0; i < crossings; ++i)
            m_crossings->push_back(i);
        const std::size_t ofA = result.walkOfA.stretches.size();
        const std::size_t ofB = result.walkOfB.stretches.size();
        m_stretches->reserve(ofA + ofB);
        for (std::size_t i = 0; i < ofA; ++i)
            m_stretches->push_back({Input::A, i});
        for (std::size_t i = 0; i < ofB; ++i)
            m_stretches->push_back({Input::B, i});
        m_chainShown[0].assign(result.walkOfA.chains.size(), false);
        m_chainShown[1].assign(result.walkOfB.chains.size(), false);
        m_chains->reserve(result.walkOfA.chains.size() + result.walkOfB.chains.size());
        for (const Piece& piece : result.pieces)
            m_joins->insert(m_joins->end(), piece.chains.begin(), piece.chains.end());
        m_pieces->reserve(result.pieces.size());
        for (std::size_t p = 0; p < result.pieces.size(); ++p)
            m_pieces->push_back(p);
    }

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
    // Each step starts from what the one before drew: the same runs, without its focus.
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
            step.crossings = RunOf(m_crossings, 0, i + 1);
            step.focusCrossing = i;
            step.text = CrossingText(crossings[i], i + 1);
        }
    }

    void AddWalk(Input input, const Walk& walk, StepPhase phase)
    {
        const std::size_t count = walk.stretches.size();
        const std::size_t first = input == Input::A ? 0 : m_result.walkOfA.stretches.size();
        const std::vector<std::size_t> lastStretchOfChain = LastStretchOfEachChain(walk);
        for (std::size_t i = 0; i < count; ++i) {
            const WalkStretch& stretch = walk.stretches[i];
            ClipStep& step = Next(phase);
            const StretchRef ref{input, i};
            step.stretches = RunOf(m_stretches, 0, first + i + 1);
            step.focusStretch = ref;
            const std::string from = m_names(stretch.from);
            const std::string to = m_names(stretch.to);
            step.text =
                FormatText("%s's walk, stretch %zu of %zu, from %s to %s: %s", CapitalNameOf(input), i + 1,
                           count, from.c_str(), to.c_str(), LocationText(stretch.location, input));
            if (stretch.chain >= 0) {
                const ChainRef chain{input, static_cast<std::size_t>(stretch.chain)};
                step.text += FormatText(", kept in %s.", ChainName(chain).c_str());
                if (lastStretchOfChain[chain.index] == i) {
                    Show(step, chain);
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
        for (std::size_t c = 0; c < walk.chains.size(); ++c)
            if (!ChainShown({input, c}))
                missing.push_back({input, c});
        if (missing.empty())
            return;
        ClipStep& step = Next(phase);
        for (const ChainRef& chain : missing)
            Show(step, chain);
        step.text = FormatText("%s's walk keeps %zu chain%s of its own.", CapitalNameOf(input),
                               missing.size(), missing.size() == 1 ? "" : "s");
    }

    bool ChainShown(const ChainRef& chain) const
    {
        const std::vector<bool>& shown = m_chainShown[chain.input == Input::A ? 0 : 1];
        return chain.index < shown.size() && shown[chain.index];
    }

    void Show(ClipStep& step, const ChainRef& chain)
    {
        std::vector<bool>& shown = m_chainShown[chain.input == Input::A ? 0 : 1];
        if (chain.index < shown.size())
            shown[chain.index] = true;
        m_chains->push_back(chain);
        step.chains = RunOf(m_chains, 0, m_chains->size());
    }

    // For each chain of the walk, its last stretch; past the end for a chain that no
    // stretch names.
    static std::vector<std::size_t> LastStretchOfEachChain(const Walk& walk)
    {
        std::vector<std::size_t> last(walk.chains.size(), walk.stretches.size());
        for (std::size_t i = 0; i < walk.stretches.size(); ++i) {
            if (walk.stretches[i].chain < 0)
                continue;
            const auto chain = static_cast<std::size_t>(walk.stretches[i].chain);
            if (chain >= last.size())
                last.resize(chain + 1, walk.stretches.size());
            last[chain] = i;
        }
        return last;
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
        std::size_t firstJoin = 0;  // the piece's first chain in the joining order
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const Piece& piece = pieces[p];
            const std::size_t count = piece.chains.size();
            if (count == 0) {
                ClipStep& step = Next(StepPhase::Joins);
                step.joined = {};
                step.closedPieces = RunOf(m_pieces, 0, p + 1);
                step.text = FormatText("Piece %zu is a whole boundary of %zu vertices, closed on itself.",
                                       p + 1, piece.ring.size());
                continue;
            }
            for (std::size_t j = 0; j < count; ++j) {
                ClipStep& step = Next(StepPhase::Joins);
                step.joined = RunOf(m_joins, firstJoin, j + 1);
                const std::string chain = ChainName(piece.chains[j]);
                if (j == 0)
                    step.text = FormatText("Piece %zu starts with %s.", p + 1, chain.c_str());
                else
                    step.text = FormatText("%s joins piece %zu (%zu of %zu).", Capitalised(chain).c_str(),
                                           p + 1, j + 1, count);
                if (j + 1 == count) {
                    step.closedPieces = RunOf(m_pieces, 0, p + 1);
                    step.joined = {};
                    step.text += FormatText(" Piece %zu closes: %zu chain%s, %zu vertices.", p + 1, count,
                                            count == 1 ? "" : "s", piece.ring.size());
                }
            }
            firstJoin += count;
        }
    }

    void AddFinish()
    {
        ClipStep& step = Next(StepPhase::Pieces);
        step.joined = {};
        step.piecesFilled = true;
        const std::size_t count = m_result.pieces.size();
        if (count == 0) {
            step.text = "The intersection is empty: no piece.";
            return;
        }
        step.text = FormatText("The intersection: %zu piece%s, area ", count, count == 1 ? "" : "s") +
                    FigureText(PiecesArea(m_result)) + " (red " + FigureText(RingArea(m_a)) + ", blue " +
                    FigureText(RingArea(m_b)) + ").";
    }

    const Ring& m_a;
    const Ring& m_b;
    const ClipResult& m_result;
    const WalkPointNames m_names;
    SharedList<std::size_t> m_crossings = std::make_shared<std::vector<std::size_t>>();
    SharedList<StretchRef> m_stretches = std::make_shared<std::vector<StretchRef>>();
    SharedList<ChainRef> m_chains = std::make_shared<std::vector<ChainRef>>();
    SharedList<ChainRef> m_joins = std::make_shared<std::vector<ChainRef>>();
    SharedList<std::size_t> m_pieces = std::make_shared<std::vector<std::size_t>>();
    std::vector<bool> m_chainShown[2];  // for a's walk and b's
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
