/*
 * Edits to the two polygons are made here as functions from one state to the next: each copies the
 * state it is given, changes the copy and returns it, so earlier states stay valid for whoever
 * holds them. Rings are reached through RingOf, which puts a polygon's first ring and its further
 * rings under one numbering. While drawing, vertices go to the last ring of polygon `closed`, and
 * closing that polygon recentres its frame and advances `closed`. The edits do not check validity
 * themselves; FirstClosedRingFault does that on a finished state.
 */
#include "control/scene_edits.h"

#include <algorithm>
#include <utility>

#include "control/input_set.h"
#include "geometry/ring_membership.h"

namespace clipora {

namespace {

// The index in this list is the part number: 0 is the first ring, then the further rings with the
// Part role in their order. DeleteRing and RingOfSetRing count parts the same way and compare them
// with PartOfHole's answer, so the order must stay.
std::vector<Ring> OuterRings(const EditState& state, std::size_t polygon)
{
    std::vector<Ring> outers{state.rings[polygon]};
    for (const InputRing& ring : state.more[polygon]) {
        if (ring.role == RingRole::Part)
            outers.push_back(ring.points);
    }
    return outers;
}

// The role the polygon's last further ring takes as it closes.
void SettleLastRole(EditState& state, std::size_t polygon)
{
    std::vector<InputRing>& more = state.more[polygon];
    if (more.empty())
        return;
    // Holes are gathered here too, unlike in OuterRings, because the role depends on how many
    // rings lie around the last one: inside an outer ring and its hole makes two, so it is a part.
    std::vector<Ring> others{state.rings[polygon]};
    for (std::size_t k = 0; k + 1 < more.size(); ++k)
        others.push_back(more[k].points);
    more.back().role = IsHoleAmong(others, more.back().points) ? RingRole::Hole : RingRole::Part;
}

// Both ways of closing a polygon end here. With rings spanning x 2 to 6 and y 0 to 4, the middle
// is (4, 2): the vertex (2, 0) becomes (-2, -2) and the frame moves to where (4, 2) lay, so
// nothing shifts on show. An empty first ring has no box, so only `closed` advances.
EditState Closed(EditState next, double angle)
{
    const std::size_t polygon = next.closed;
    std::vector<Vector_2D>& ring = next.rings[polygon];
    if (!ring.empty()) {
        Vector_2D low = ring.front();
        Vector_2D high = ring.front();
        for (std::size_t r = 0; r < RingCount(next, polygon); ++r) {
            for (const Vector_2D& v : RingOf(next, polygon, r)) {
                low = {std::min(low.m_x, v.m_x), std::min(low.m_y, v.m_y)};
                high = {std::max(high.m_x, v.m_x), std::max(high.m_y, v.m_y)};
            }
        }
        const Vector_2D mid = (low + high) * 0.5;
        // The new position is worked out from the old one and the old coordinates, so it comes
        // before the vertices are shifted.
        next.positions[polygon] = ToView({next.positions[polygon], angle}, mid);
        for (std::size_t r = 0; r < RingCount(next, polygon); ++r) {
            for (Vector_2D& v : RingOf(next, polygon, r))
                v = v - mid;
        }
    }
    ++next.closed;
    return next;
}

// Each vertex is compared with the last one kept, not with its neighbour in the input, so a run of
// tiny steps still keeps a vertex once it has moved far enough. A, A, B, A gives A, B.
std::vector<Vector_2D> WithoutRepeats(const std::vector<Vector_2D>& ring)
{
    std::vector<Vector_2D> kept;
    for (const Vector_2D& v : ring) {
        if (kept.empty() || !Coincide(kept.back(), v))
            kept.push_back(v);
    }
    // The size test leaves one vertex of a ring whose vertices all coincide.
    while (kept.size() > 1 && Coincide(kept.back(), kept.front()))
        kept.pop_back();
    return kept;
}

}  // namespace

const char* PolygonName(std::size_t polygon) { return polygon == 0 ? "red polygon" : "blue polygon"; }

std::vector<Vector_2D>& RingOf(EditState& state, std::size_t polygon, std::size_t ring)
{
    return ring == 0 ? state.rings.at(polygon) : state.more.at(polygon).at(ring - 1).points;
}

const std::vector<Vector_2D>& RingOf(const EditState& state, std::size_t polygon, std::size_t ring)
{
    return ring == 0 ? state.rings.at(polygon) : state.more.at(polygon).at(ring - 1).points;
}

std::size_t RingCount(const EditState& state, std::size_t polygon)
{
    return 1 + state.more.at(polygon).size();
}

const std::vector<Vector_2D>& DrawnRing(const EditState& state)
{
    // Needs a polygon being drawn: with `closed` at 2 the checked access throws. Without further
    // rings the count is 1, which gives ring 0.
    return RingOf(state, state.closed, RingCount(state, state.closed) - 1);
}

PolygonSet PolygonSetOf(const EditState& state, std::size_t polygon)
{
    return RingsAsSet(state.rings.at(polygon), state.more.at(polygon));
}

EditState MoveVertex(const EditState& state, std::size_t polygon, std::size_t vertex, Vector_2D to,
                     std::size_t ring)
{
    EditState next = state;
    RingOf(next, polygon, ring).at(vertex) = to;
    return next;
}

EditState InsertVertex(const EditState& state, std::size_t polygon, std::size_t edge, Vector_2D at,
                       std::size_t ring)
{
    EditState next = state;
    std::vector<Vector_2D>& points = RingOf(next, polygon, ring);
    // The edge leaving the last vertex runs back to the first, so its new vertex is appended: in a
    // ring of 4, edge 3 inserts at index 4, the end. The minimum keeps a larger number at the end
    // too.
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(std::min(edge + 1, points.size())), at);
    return next;
}

EditState DeleteVertex(const EditState& state, std::size_t polygon, std::size_t vertex, std::size_t ring)
{
    EditState next = state;
    std::vector<Vector_2D>& points = RingOf(next, polygon, ring);
    // The index must be below the ring's size, as erase does not check it.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(vertex));
    return next;
}

std::optional<EditState> DeleteRing(const EditState& state, std::size_t polygon, std::size_t ring)
{
    const std::vector<InputRing>& given = state.more.at(polygon);
    const auto isPart = [](const InputRing& r) { return r.role == RingRole::Part; };
    EditState next = state;
    std::vector<InputRing>& more = next.more[polygon];
    // A hole goes alone, and no other ring changes its role or place among the parts.
    if (ring > 0 && !isPart(given.at(ring - 1))) {
        more.erase(more.begin() + static_cast<std::ptrdiff_t>(ring - 1));
        return next;
    }
    // A part goes with its holes: left behind, they would be holes of no part.
    const std::vector<Ring> outers = OuterRings(state, polygon);
    // Counts the parts before this ring to get its index in `outers`. With further rings part,
    // hole, part, ring 3 has one part before it, so it is part 2.
    const std::size_t part =
        ring == 0 ? 0
                  : 1 + static_cast<std::size_t>(std::count_if(
                            given.begin(), given.begin() + static_cast<std::ptrdiff_t>(ring - 1), isPart));
    more.clear();
    // Reads the unchanged `given` while `more` is rebuilt, so k + 1 still matches the number the
    // caller passed.
    for (std::size_t k = 0; k < given.size(); ++k) {
        const bool itsHole = !isPart(given[k]) && PartOfHole(outers, given[k].points) == part;
        if (k + 1 != ring && !itsHole)
            more.push_back(given[k]);
    }
    if (ring > 0)
        return next;
    // The first ring has no entry in `more`, so a part must move into its place. Its own holes
    // stay in `more`, as a hole is matched to its part by its points and not by where it stands in
    // the list.
    const auto nextPart = std::find_if(more.begin(), more.end(), isPart);
    if (nextPart == more.end())
        return std::nullopt;
    next.rings[polygon] = std::move(nextPart->points);
    more.erase(nextPart);
    return next;
}

EditState PlaceVertex(const EditState& state, Vector_2D at)
{
    EditState next = state;
    RingOf(next, next.closed, RingCount(next, next.closed) - 1).push_back(at);
    return next;
}

EditState CloseDrawnRing(const EditState& state)
{
    EditState next = state;
    // The role is settled before the new ring is added, since only the last ring is looked at. The
    // Part role of the new, empty ring is provisional until it closes.
    SettleLastRole(next, next.closed);
    next.more[next.closed].push_back({RingRole::Part, {}});
    return next;
}

EditState CloseDrawnPolygon(const EditState& state, double angle)
{
    EditState next = state;
    std::vector<InputRing>& more = next.more[next.closed];
    // An empty last ring is left when CloseDrawnRing started one and no vertex followed. Once it
    // is gone, the ring before it is settled again among the same earlier rings, so its role does
    // not change.
    if (!more.empty() && more.back().points.empty())
        more.pop_back();
    SettleLastRole(next, next.closed);
    return Closed(std::move(next), angle);
}

// Rings drawn so far for this polygon are dropped. The roles in `more` are taken as given, not
// settled from the rings' positions.
EditState ReplaceDrawnRing(const EditState& state, std::vector<Vector_2D> ring, double angle,
                           std::vector<InputRing> more)
{
    EditState next = state;
    next.rings.at(next.closed) = std::move(ring);
    next.more.at(next.closed) = std::move(more);
    return Closed(std::move(next), angle);
}

EditState WithoutRepeatedVertices(EditState state)
{
    for (std::size_t polygon = 0; polygon < state.rings.size(); ++polygon) {
        for (std::size_t r = 0; r < RingCount(state, polygon); ++r)
            RingOf(state, polygon, r) = WithoutRepeats(RingOf(state, polygon, r));
    }
    return state;
}

std::optional<std::string> ClosedRingProblem(const EditState& state)
{
    if (std::optional<ClosedRingFault> found = FirstClosedRingFault(state))
        return std::move(found->fault.text);
    return std::nullopt;
}

std::optional<ClosedRingFault> FirstClosedRingFault(const EditState& state)
{
    // Red is asked before blue, and the search ends at the first fault. With `closed` at 0 nothing
    // is asked.
    for (std::size_t i = 0; i < std::min(state.closed, state.rings.size()); ++i) {
        PolygonSet set = PolygonSetOf(state, i);
        if (std::optional<PolygonSetFault> fault = InputSetFault(set, i))
            return ClosedRingFault{i, std::move(set), std::move(*fault)};
    }
    return std::nullopt;
}

// A negative `hole` asks for the part's outer ring, otherwise for its hole of that number, from 0.
// With further rings part, hole of part 0, hole of part 1, asking for part 1 and hole 0 gives ring
// 3. Part 0's outer ring matches no further ring and so falls through to 0.
std::size_t RingOfSetRing(const EditState& state, std::size_t polygon, std::size_t part, int hole)
{
    const std::vector<InputRing>& more = state.more.at(polygon);
    const std::vector<Ring> outers = OuterRings(state, polygon);
    std::size_t parts = 0;
    int holes = 0;
    for (std::size_t k = 0; k < more.size(); ++k) {
        if (more[k].role == RingRole::Part) {
            if (hole < 0 && ++parts == part)
                return k + 1;
        } else if (hole >= 0 && PartOfHole(outers, more[k].points) == part && holes++ == hole) {
            return k + 1;
        }
    }
    return 0;
}

}  // namespace clipora
