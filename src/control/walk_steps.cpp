/*
 * Turns the recorded walk of one input into steps with their text and highlights. AddWalk goes
 * through the stretches in order and makes a step for each. In an overlaid run it first puts in a
 * step for a ring without crossings, just ahead of that ring's own stretches. A chain is shown at
 * its last stretch, and the chains still not shown by the end share one closing step. The steps
 * refer to runs of a stretch list common to both inputs, so the order of the inputs in that list
 * matters.
 */
#include <optional>
#include <string>
#include <vector>

#include "control/clip_step_builder.h"
#include "control/format_text.h"
#include "control/keep_grid.h"
#include "control/ring_area.h"
#include "geometry/ring_contains.h"

// The steps of both walks: each stretch, with what became of it, a ring no crossing
// touches, and the chains each walk keeps.

namespace clipora::step_building {

namespace {

// Names the other input's colour directly, so AddWalk uses it only when there is no overlay;
// overlaid text takes its names from m_input.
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

// "outer ring", "hole 2", "polygon 3's hole 1": a ring as its input was given.
std::string RingName(const RingOrigin& origin, bool severalPolygons)
{
    const std::string ring = origin.hole < 0 ? "outer ring" : FormatText("hole %d", origin.hole + 1);
    return severalPolygons ? FormatText("polygon %zu's ", origin.polygon + 1) + ring : ring;
}

// Polygon indices count from 0, so one index other than 0 proves a second polygon, and RingName
// then has to say which polygon it means.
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
        // The strict comparison keeps the first of equals: lengths 3, 5, 5 choose the second
        // stretch.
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
        // Of nested rings around the point, the one with the smallest area is the innermost: with
        // areas 100 and 20 the ring of 20 is named.
        if (!innermost || area < smallest) {
            innermost = r;
            smallest = area;
        }
    }
    return innermost;
}

}  // namespace

void StepBuilder::AddWalk(Input input, StepPhase phase)
{
    const Walk& walk = WalkOf(input);
    const std::size_t count = walk.stretches.size();
    // The stretches of m_red come first in the common list, so the other input's begin after them.
    // If m_red has 4, the other's stretch at i = 2 ends a run of 4 + 2 + 1 = 7, which shows the
    // whole first walk and three stretches of this one.
    const std::size_t first = input == m_red ? 0 : WalkOf(m_red).stretches.size();
    const std::vector<std::size_t> lastStretchOfChain = LastStretchOfEachChain(walk);
    // Left empty without an overlay, which makes the size test in the loop below fail and so adds
    // no untouched ring.
    std::vector<bool> touched = Overlaid() ? RingsTouched(input) : std::vector<bool>{};
    std::size_t ring = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Moves past each ring that starts at or before this stretch, so a ring is met once,
        // before its first stretch gets a step. Several can start at the same place: with starts
        // 0, 4, 4, 9 the empty ring and the one after it are both met at i = 4. The last entry
        // only marks an end, hence ring + 1.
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
            step.text = FormatText("%s's walk, stretch %zu of %zu, from %s to %s: ", m_input.Capital(input),
                                   i + 1, count, from.c_str(), to.c_str()) +
                        KeepSentence(input, stretch);
        } else {
            step.text =
                FormatText("%s's walk, stretch %zu of %zu, from %s to %s: %s", m_input.Capital(input), i + 1,
                           count, from.c_str(), to.c_str(), LocationText(stretch.location, input));
        }
        // After the keep table's sentence, what became of the stretch follows a colon.
        const char* then = Overlaid() ? ":" : ",";
        // A negative chain number means this walk kept the stretch in no chain.
        if (stretch.chain >= 0) {
            const ChainRef chain{input, static_cast<std::size_t>(stretch.chain)};
            step.text += FormatText("%s kept in %s.", then, ChainName(m_input, chain).c_str());
            if (lastStretchOfChain[chain.index] == i) {
                Show(step, chain);
                step.text += FormatText(" %s is complete.", Capitalised(ChainName(m_input, chain)).c_str());
            }
        } else if (stretch.location == Location::Shared && SharedKeptByOther(input, stretch)) {
            // A shared stretch lies on both boundaries, so being dropped here need not remove it
            // from the result; the text says so only when the other walk keeps it.
            step.text += FormatText("%s left to %s's walk.", then, m_input(OtherOf(input)));
        } else {
            step.text += FormatText("%s left out.", then);
        }
    }
    AddChainsWithoutStretches(input, walk, phase);
}

// Gives the stretch's column first and then the rule applied to it. Forwards and Backwards both
// read as "keeps", and only Backwards adds the direction.
std::string StepBuilder::KeepSentence(Input input, const WalkStretch& stretch) const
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

bool StepBuilder::SharedKeptByOther(Input input, const WalkStretch& stretch) const
{
    if (!Overlaid())
        return true;
    const KeepGrid grid = KeepGridOf(m_operation.chosen);
    // The row is the other input's: row 1 when asked for m_red, row 0 otherwise. The column is the
    // one this stretch has in its own walk.
    return grid.cells[input == m_red ? 1 : 0][static_cast<std::size_t>(ColumnOf(stretch))] != Keep::Drop;
}

std::vector<bool> StepBuilder::RingsTouched(Input input) const
{
    std::vector<bool> touched(RingsOf(input).size(), false);
    for (const Crossing& crossing : m_result.crossings) {
        const std::size_t ring = input == Input::A ? crossing.ringA : crossing.ringB;
        // The ring number comes from the crossing record and vector<bool> does not check its
        // index, so a number past the rings is passed over.
        if (ring < touched.size())
            touched[ring] = true;
    }
    return touched;
}

// Needs ring + 1 to be a valid index into ringStarts, which AddWalk's loop condition ensures.
void StepBuilder::AddUntouchedRing(Input input, std::size_t ring, StepPhase phase)
{
    const Walk& walk = WalkOf(input);
    const std::size_t first = walk.ringStarts[ring];
    const std::size_t last = walk.ringStarts[ring + 1];
    // An empty ring has no stretch to take a point from, and stretches[first] would belong to the
    // next ring or lie past the end.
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
    // The origins can be fewer than the rings; a ring without one is called by its number, counted
    // from 1.
    const std::string name = ring < origins.size() ? RingName(origins[ring], SeveralPolygons(origins))
                                                   : FormatText("ring %zu", ring + 1);
    step.text = std::string(m_input.Capital(input)) + "'s " + name + " meets no boundary of " + other +
                ", so one point decides its side: " + PointText(point) +
                ", the middle of its longest stretch, lies ";
    const std::vector<RingOrigin>& otherOrigins = OriginsOf(otherInput);
    if (const std::optional<std::size_t> around = InnermostRingAround(others, point)) {
        const std::string aroundName = *around < otherOrigins.size()
                                           ? RingName(otherOrigins[*around], SeveralPolygons(otherOrigins))
                                           : FormatText("ring %zu", *around + 1);
        step.text += "within " + std::string(other) + "'s " + aroundName;
    } else {
        step.text += "within no ring of " + std::string(other);
    }
    // With no crossing the ring cannot change sides, so its first stretch speaks for all of it,
    // both for the location and for what is kept.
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

void StepBuilder::AddChainsWithoutStretches(Input input, const Walk& walk, StepPhase phase)
{
    std::vector<ChainRef> missing;
    for (std::size_t c = 0; c < walk.ChainCount(); ++c)
        if (!ChainShown({input, c}))
            missing.push_back({input, c});
    // The chains are gathered before Next is called, so a walk with nothing left to show gets no
    // empty step.
    if (missing.empty())
        return;
    ClipStep& step = Next(phase);
    for (const ChainRef& chain : missing)
        Show(step, chain);
    step.text = FormatText("%s's walk keeps %zu chain%s of its own.", m_input.Capital(input), missing.size(),
                           missing.size() == 1 ? "" : "s");
}

std::vector<std::size_t> StepBuilder::LastStretchOfEachChain(const Walk& walk)
{
    // The stretch count stands for "no stretch". It equals no index in AddWalk's loop, so such a
    // chain is not completed there and is left to AddChainsWithoutStretches.
    std::vector<std::size_t> last(walk.ChainCount(), walk.stretches.size());
    for (std::size_t i = 0; i < walk.stretches.size(); ++i) {
        if (walk.stretches[i].chain < 0)
            continue;
        const auto chain = static_cast<std::size_t>(walk.stretches[i].chain);
        // Grows the list for a chain number beyond ChainCount, since AddWalk indexes it by the
        // chain number of each kept stretch.
        if (chain >= last.size())
            last.resize(chain + 1, walk.stretches.size());
        // Later stretches overwrite earlier ones: chain numbers 0, 0, 1, 0 give 3 for chain 0 and
        // 2 for chain 1.
        last[chain] = i;
    }
    return last;
}

}  // namespace clipora::step_building
