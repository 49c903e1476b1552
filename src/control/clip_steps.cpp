#include "control/clip_steps.h"

#include <algorithm>
#include <optional>

#include "control/format_text.h"
#include "control/keep_grid.h"
#include "control/ring_area.h"
#include "geometry/ring_contains.h"
#include "geometry/ring_measures.h"

namespace clipora {

namespace {

Input OtherOf(Input input) { return input == Input::A ? Input::B : Input::A; }

// The names of the run's inputs: a is red unless the run swapped them.
class InputNames {
public:
    explicit InputNames(const StepOperation& operation) : m_red(operation.Red()) {}
    const char* operator()(Input input) const { return input == m_red ? "red" : "blue"; }
    const char* Capital(Input input) const { return input == m_red ? "Red" : "Blue"; }

private:
    Input m_red;
};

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

// The transitions are a's, as the crossings are numbered along a's boundary.
std::string CrossingText(const InputNames& names, const Crossing& crossing, std::size_t number)
{
    const std::string where = PointText(crossing.point);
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

// "The union", "Red − Blue", ...: what the last step names.
std::string ResultName(SceneOperation operation)
{
    switch (operation) {
    case SceneOperation::Intersection:
        return "The intersection";
    case SceneOperation::Union:
        return "The union";
    case SceneOperation::ExclusiveOr:
        return "The exclusive or";
    case SceneOperation::RedMinusBlue:
    case SceneOperation::BlueMinusRed:
        break;
    }
    return OperationLabel(operation);
}

double RingsArea(const std::vector<Ring>& rings)
{
    // The run turns every ring with the interior on its left: holes count against.
    double twice = 0.0;
    for (const Ring& ring : rings)
        twice += TwiceSignedArea(ring);
    return twice / 2.0;
}

std::size_t HoleCount(const PolygonSet& polygons)
{
    std::size_t holes = 0;
    for (const Polygon& polygon : polygons)
        holes += polygon.holes.size();
    return holes;
}

std::size_t VertexCount(const std::vector<Ring>& rings)
{
    std::size_t count = 0;
    for (const Ring& ring : rings)
        count += ring.size();
    return count;
}

// "outer ring", "hole 2", "polygon 3's hole 1": a ring as its input was given.
std::string RingName(const RingOrigin& origin, bool severalPolygons)
{
    const std::string ring = origin.hole < 0 ? "outer ring" : FormatText("hole %d", origin.hole + 1);
    return severalPolygons ? FormatText("polygon %zu's ", origin.polygon + 1) + ring : ring;
}

bool SeveralPolygons(const std::vector<RingOrigin>& origins)
{
    for (const RingOrigin& origin : origins)
        if (origin.polygon != 0)
            return true;
    return false;
}

// The middle of the ring's longest stretch, the first of the longest: the point where the
// side of a ring that meets no other boundary is read.
Vector_2D TestPointOf(const Walk& walk, std::size_t first, std::size_t last)
{
    std::size_t longest = first;
    double longestLength = -1.0;
    for (std::size_t k = first; k < last; ++k) {
        const double length = Distance(walk.stretches[k].from, walk.stretches[k].to);
        if (length > longestLength) {
            longest = k;
            longestLength = length;
        }
    }
    return (walk.stretches[longest].from + walk.stretches[longest].to) * 0.5;
}

// The innermost of the rings that contain the point, or none.
std::optional<std::size_t> InnermostRingAround(const std::vector<Ring>& rings, const Vector_2D& point)
{
    std::optional<std::size_t> innermost;
    double smallest = 0.0;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (!RingContains(rings[r], point))
            continue;
        const double area = RingArea(rings[r]);
        if (!innermost || area < smallest) {
            innermost = r;
            smallest = area;
        }
    }
    return innermost;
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
    StepBuilder(const Ring& a, const Ring& b, const ClipResult& result, const StepOperation& operation)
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
        AddWalk(m_red, StepPhase::WalkOfA);
        AddWalk(OtherOf(m_red), StepPhase::WalkOfB);
        AddJoins();
        AddAssembly();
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
        step.focusRing.reset();
        step.testPoint.reset();
        step.focusHole.reset();
        step.inputVertices = phase == StepPhase::Inputs;
        step.text.clear();
        return m_steps.emplace_back(std::move(step));
    }

    void AddInputs()
    {
        const std::size_t count = m_result.crossings.size();
        const std::size_t red = Overlaid() ? VertexCount(RingsOf(m_red)) : m_a.size();
        const std::size_t blue = Overlaid() ? VertexCount(RingsOf(OtherOf(m_red))) : m_b.size();
        std::string& text = Next(StepPhase::Inputs).text;
        text = FormatText("Red has %zu vertices and blue %zu. Their boundaries meet at %zu point%s.", red,
                          blue, count, count == 1 ? "" : "s");
        if (Overlaid())
            text += " " + KeptText(m_operation.chosen);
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
            step.text = CrossingText(m_input, crossings[i], i + 1);
        }
    }

    void AddWalk(Input input, StepPhase phase)
    {
        const Walk& walk = WalkOf(input);
        const std::size_t count = walk.stretches.size();
        const std::size_t first = input == m_red ? 0 : WalkOf(m_red).stretches.size();
        const std::vector<std::size_t> lastStretchOfChain = LastStretchOfEachChain(walk);
        std::vector<bool> touched = Overlaid() ? RingsTouched(input) : std::vector<bool>{};
        std::size_t ring = 0;
        for (std::size_t i = 0; i < count; ++i) {
            for (; ring + 1 < walk.ringStarts.size() && walk.ringStarts[ring] <= i; ++ring) {
                if (ring < touched.size() && !touched[ring] && walk.ringStarts[ring] == i)
                    AddUntouchedRing(input, ring, phase);
            }
            const WalkStretch& stretch = walk.stretches[i];
            ClipStep& step = Next(phase);
            const StretchRef ref{input, i};
            step.stretches = RunOf(m_stretches, 0, first + i + 1);
            step.focusStretch = ref;
            const std::string from = m_names(stretch.from);
            const std::string to = m_names(stretch.to);
            if (Overlaid()) {
                step.text =
                    FormatText("%s's walk, stretch %zu of %zu, from %s to %s: ", m_input.Capital(input),
                               i + 1, count, from.c_str(), to.c_str()) +
                    KeepSentence(input, stretch);
            } else {
                step.text =
                    FormatText("%s's walk, stretch %zu of %zu, from %s to %s: %s", m_input.Capital(input),
                               i + 1, count, from.c_str(), to.c_str(), LocationText(stretch.location, input));
            }
            // After the keep table's sentence, what became of the stretch follows a colon.
            const char* then = Overlaid() ? ":" : ",";
            if (stretch.chain >= 0) {
                const ChainRef chain{input, static_cast<std::size_t>(stretch.chain)};
                step.text += FormatText("%s kept in %s.", then, ChainName(m_input, chain).c_str());
                if (lastStretchOfChain[chain.index] == i) {
                    Show(step, chain);
                    step.text +=
                        FormatText(" %s is complete.", Capitalised(ChainName(m_input, chain)).c_str());
                }
            } else if (stretch.location == Location::Shared && SharedKeptByOther(input, stretch)) {
                step.text += FormatText("%s left to %s's walk.", then, m_input(OtherOf(input)));
            } else {
                step.text += FormatText("%s left out.", then);
            }
        }
        AddChainsWithoutStretches(input, walk, phase);
    }

    // "inside blue. Union drops red's stretches inside blue": where the stretch lies, and
    // what the operation's keep table does with it.
    std::string KeepSentence(Input input, const WalkStretch& stretch) const
    {
        const KeepColumn column = ColumnOf(stretch);
        const char* other = m_input(OtherOf(input));
        std::string text = ColumnText(column, other) + ". " + OperationLabel(m_operation.chosen) +
                           (stretch.keep == Keep::Drop ? " drops " : " keeps ") + m_input(input) +
                           "'s stretches " + ColumnText(column, other);
        if (stretch.keep == Keep::Backwards)
            text += ", walked backwards";
        return text;
    }

    // Whether the other walk keeps a shared stretch that this one leaves: the result runs
    // along a shared boundary once.
    bool SharedKeptByOther(Input input, const WalkStretch& stretch) const
    {
        if (!Overlaid())
            return true;
        const KeepGrid grid = KeepGridOf(m_operation.chosen);
        return grid.cells[input == m_red ? 1 : 0][static_cast<std::size_t>(ColumnOf(stretch))] != Keep::Drop;
    }

    // For each ring of the walked input, whether a crossing lies on it.
    std::vector<bool> RingsTouched(Input input) const
    {
        std::vector<bool> touched(RingsOf(input).size(), false);
        for (const Crossing& crossing : m_result.crossings) {
            const std::size_t ring = input == Input::A ? crossing.ringA : crossing.ringB;
            if (ring < touched.size())
                touched[ring] = true;
        }
        return touched;
    }

    // A ring that meets no boundary of the other input lies wholly on one side of it, read
    // at one point; the operation keeps, drops or reverses the whole ring.
    void AddUntouchedRing(Input input, std::size_t ring, StepPhase phase)
    {
        const Walk& walk = WalkOf(input);
        const std::size_t first = walk.ringStarts[ring];
        const std::size_t last = walk.ringStarts[ring + 1];
        if (first == last)
            return;
        const Vector_2D point = TestPointOf(walk, first, last);
        const Input otherInput = OtherOf(input);
        const std::vector<Ring>& others = RingsOf(otherInput);
        const char* other = m_input(otherInput);
        ClipStep& step = Next(phase);
        step.focusRing = RingRef{input, ring};
        step.testPoint = point;
        const std::vector<RingOrigin>& origins = OriginsOf(input);
        const std::string name = ring < origins.size() ? RingName(origins[ring], SeveralPolygons(origins))
                                                       : FormatText("ring %zu", ring + 1);
        step.text = std::string(m_input.Capital(input)) + "'s " + name + " meets no boundary of " + other +
                    ", so one point decides its side: " + PointText(point) +
                    ", the middle of its longest stretch, lies ";
        const std::vector<RingOrigin>& otherOrigins = OriginsOf(otherInput);
        if (const std::optional<std::size_t> around = InnermostRingAround(others, point)) {
            const std::string aroundName =
                *around < otherOrigins.size() ? RingName(otherOrigins[*around], SeveralPolygons(otherOrigins))
                                              : FormatText("ring %zu", *around + 1);
            step.text += "within " + std::string(other) + "'s " + aroundName;
        } else {
            step.text += "within no ring of " + std::string(other);
        }
        const WalkStretch& stretch = walk.stretches[first];
        step.text += FormatText(", so the whole ring lies %s %s. ",
                                stretch.location == Location::Inside ? "inside" : "outside", other);
        switch (stretch.keep) {
        case Keep::Drop:
            step.text += OperationLabel(m_operation.chosen) + " drops the ring.";
            break;
        case Keep::Forwards:
            step.text += OperationLabel(m_operation.chosen) + " keeps the ring as it runs.";
            break;
        case Keep::Backwards:
            step.text += OperationLabel(m_operation.chosen) + " keeps the ring reversed.";
            break;
        }
    }

    // A walk of a boundary that never meets the other one may keep a chain without
    // naming it in any stretch; it is shown at the end of that walk.
    void AddChainsWithoutStretches(Input input, const Walk& walk, StepPhase phase)
    {
        std::vector<ChainRef> missing;
        for (std::size_t c = 0; c < walk.ChainCount(); ++c)
            if (!ChainShown({input, c}))
                missing.push_back({input, c});
        if (missing.empty())
            return;
        ClipStep& step = Next(phase);
        for (const ChainRef& chain : missing)
            Show(step, chain);
        step.text = FormatText("%s's walk keeps %zu chain%s of its own.", m_input.Capital(input),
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
        std::vector<std::size_t> last(walk.ChainCount(), walk.stretches.size());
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
                const std::string chain = ChainName(m_input, piece.chains[j]);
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

    // Where the result has holes: the rings turning clockwise are holes, each in the
    // smallest outer ring that contains it.
    void AddAssembly()
    {
        if (!Overlaid())
            return;
        const PolygonSet& polygons = m_operation.polygons;
        const std::size_t holes = HoleCount(polygons);
        if (holes == 0)
            return;
        ClipStep& start = Next(StepPhase::Assembly);
        start.joined = {};
        start.closedPieces = {};
        start.polygonsFilled = true;
        start.text =
            FormatText("Assembly: the %zu closed pieces make %zu outer ring%s and %zu hole%s. A ring "
                       "turning counter-clockwise is an outer ring, one turning clockwise a hole.",
                       m_result.pieces.size(), polygons.size(), polygons.size() == 1 ? "" : "s", holes,
                       holes == 1 ? "" : "s");
        std::size_t number = 0;
        for (std::size_t p = 0; p < polygons.size(); ++p) {
            for (std::size_t h = 0; h < polygons[p].holes.size(); ++h) {
                ClipStep& step = Next(StepPhase::Assembly);
                step.polygonsFilled = true;
                step.focusHole = HoleRef{p, h};
                step.text = FormatText("Hole %zu of %zu, area ", ++number, holes) +
                            FigureText(RingArea(polygons[p].holes[h])) +
                            FormatText(", goes into outer ring %zu, area ", p + 1) +
                            FigureText(RingArea(polygons[p].outer)) +
                            ": the smallest outer ring that contains it.";
            }
        }
    }

    void AddFinish()
    {
        ClipStep& step = Next(StepPhase::Pieces);
        step.joined = {};
        if (Overlaid()) {
            AddOverlaidFinish(step);
            return;
        }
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

    // The result as assembled: polygons with their holes.
    void AddOverlaidFinish(ClipStep& step)
    {
        step.closedPieces = {};
        step.polygonsFilled = true;
        const PolygonSet& polygons = m_operation.polygons;
        const std::string name = ResultName(m_operation.chosen);
        if (polygons.empty()) {
            step.text = name + " is empty: no polygon.";
            return;
        }
        const std::size_t holes = HoleCount(polygons);
        step.text = name +
                    FormatText(": %zu polygon%s, %zu hole%s, area ", polygons.size(),
                               polygons.size() == 1 ? "" : "s", holes, holes == 1 ? "" : "s") +
                    FigureText(PolygonSetArea(polygons)) + " (red " + FigureText(RingsArea(RingsOf(m_red))) +
                    ", blue " + FigureText(RingsArea(RingsOf(OtherOf(m_red)))) + ").";
    }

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

}  // namespace

std::vector<ClipStep> BuildClipSteps(const Ring& a, const Ring& b, const ClipResult& result,
                                     const StepOperation& operation)
{
    return StepBuilder(a, b, result, operation).Build();
}

std::string StepCounterText(std::size_t index, std::size_t count)
{
    return FormatText("Step %zu of %zu", index + 1, count);
}

}  // namespace clipora
