#include "clipping/stretch_locations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "geometry/ring_contains.h"

namespace clipora {

namespace {

// Whether direction d points strictly into the corner swept counter-clockwise from u to w.
bool InCorner(const Vector_2D& u, const Vector_2D& w, const Vector_2D& d)
{
    const double ud = Cross(u, d);
    const double dw = Cross(d, w);
    return Cross(u, w) > 0.0 ? (ud > 0.0 && dw > 0.0) : (ud > 0.0 || dw > 0.0);
}

// Sweeping counter-clockwise from d, how far round the direction `ray` lies, in (0, 2 pi].
double SweepTo(const Vector_2D& d, const Vector_2D& ray)
{
    const double angle = std::atan2(Cross(d, ray), Dot(d, ray));
    return angle > 0.0 ? angle : angle + 2.0 * std::numbers::pi;
}

// Whether a point off the other input's boundary lies inside it: inside an odd number of
// its rings, as holes lie inside their outer rings.
bool InsideRings(std::span<const Ring> rings, const Vector_2D& point)
{
    bool inside = false;
    for (const Ring& ring : rings)
        inside = inside != RingContains(ring, point);
    return inside;
}

// Edges shorter than this, a few tolerances, point no surer than the tolerance lets the
// merged nodes at their ends lie.
constexpr double SHORT_CORNER = 4.0 * TOLERANCE_2D;

class StretchLocator {
public:
    StretchLocator(const CrossingTable& table, Input walked, double otherTurning)
        : m_nodes(table.nodes),
          m_other(walked == Input::A ? table.boundaryB : table.boundaryA),
          m_onBoth(table.onBoth),
          m_otherTurning(otherTurning),
          m_firstVisit(table.nodes.size(), -1),
          m_nextVisit(m_other.size(), -1)
    {
        // One ring, as in the clip of two rings, needs no tables: its neighbours wrap at its
        // ends.
        const std::vector<std::uint32_t>& starts = walked == Input::A ? table.ringStartsB : table.ringStartsA;
        if (starts.size() > 2) {
            m_after.resize(m_other.size());
            m_before.resize(m_other.size());
            m_ring.resize(m_other.size());
            for (std::size_t r = 0; r + 1 < starts.size(); ++r)
                for (std::size_t k = starts[r]; k < starts[r + 1]; ++k) {
                    m_after[k] = static_cast<std::uint32_t>(NextInRing(k, starts[r], starts[r + 1]));
                    m_before[k] = static_cast<std::uint32_t>(PrevInRing(k, starts[r], starts[r + 1]));
                    m_ring[k] = static_cast<std::uint32_t>(r);
                }
        }
        for (std::size_t k = m_other.size(); k-- > 0;) {
            const std::uint32_t node = m_other[k].node;
            m_nextVisit[k] = m_firstVisit[node];
            m_firstVisit[node] = static_cast<int>(k);
        }
    }

    // The stretch from node x to node y, decided where it can be from its ends alone.
    // False when neither end is on the other boundary.
    bool Decide(std::uint32_t x, std::uint32_t y, StretchPlace& place, bool ownSameAsOther) const
    {
        if (m_onBoth[x] && m_onBoth[y]) {
            // Shared when the other boundary passes from x straight to y, or back.
            for (int k = m_firstVisit[x]; k >= 0; k = m_nextVisit[static_cast<std::size_t>(k)]) {
                const auto visit = static_cast<std::size_t>(k);
                const bool forwards = m_other[After(visit)].node == y;
                if (forwards || m_other[Before(visit)].node == y) {
                    place.location = Location::Shared;
                    place.sameSide = forwards == ownSameAsOther;
                    return true;
                }
            }
        }
        // Most stretches of a ring touch the other boundary at neither end: no length, no
        // square root.
        if (!m_onBoth[x] && !m_onBoth[y])
            return false;
        const double length = Distance(m_nodes[x].point, m_nodes[y].point);
        if (m_onBoth[x] && !CollapsedAt(x, length)) {
            place.location =
                InsideAt(x, m_nodes[y].point - m_nodes[x].point) ? Location::Inside : Location::Outside;
            return true;
        }
        if (m_onBoth[y] && !CollapsedAt(y, length)) {
            place.location =
                InsideAt(y, m_nodes[x].point - m_nodes[y].point) ? Location::Inside : Location::Outside;
            return true;
        }
        // A corner of the other boundary that merging has folded flat (it comes in from
        // the node it leaves to), or cut too short to point anywhere sure, says nothing of
        // the stretch: its own midpoint decides.
        const Vector_2D middle = (m_nodes[x].point + m_nodes[y].point) * 0.5;
        place.location = InsideOtherBoundary(middle) ? Location::Inside : Location::Outside;
        return true;
    }

private:
    std::size_t After(std::size_t visit) const
    {
        return m_after.empty() ? NextInRing(visit, 0, m_other.size()) : m_after[visit];
    }
    std::size_t Before(std::size_t visit) const
    {
        return m_before.empty() ? PrevInRing(visit, 0, m_other.size()) : m_before[visit];
    }
    std::uint32_t RingOf(int visit) const
    {
        return m_ring.empty() ? 0 : m_ring[static_cast<std::size_t>(visit)];
    }

    // Whether the point lies inside the other boundary as the table draws it, by the
    // even-odd rule of RingContains over all its rings. The walks change sides only at
    // the nodes of that boundary: where merging has folded a spike of the other input
    // away, a stretch out along the spike lies outside, though it lies inside the ring as
    // given, and read there it would change sides at a node the other boundary no longer
    // passes.
    bool InsideOtherBoundary(const Vector_2D& point) const
    {
        bool inside = false;
        for (std::size_t k = 0; k < m_other.size(); ++k)
            if (CrossesRayTowardsSmallerX(m_nodes[m_other[k].node].point,
                                          m_nodes[m_other[After(k)].node].point, point))
                inside = !inside;
        return inside;
    }

    // Whether the other boundary's corner at x says nothing of a stretch `length` long
    // out of x: its two edges run to one node, or one of them is so short, against the
    // stretch, that merging nodes within the tolerance may have turned it anywhere.
    bool CollapsedAt(std::uint32_t x, double length) const
    {
        const Vector_2D& at = m_nodes[x].point;
        const bool longStretch = length > SHORT_CORNER;
        for (int k = m_firstVisit[x]; k >= 0; k = m_nextVisit[static_cast<std::size_t>(k)]) {
            const auto visit = static_cast<std::size_t>(k);
            const std::uint32_t next = m_other[After(visit)].node;
            const std::uint32_t prev = m_other[Before(visit)].node;
            if (next == prev)
                return true;
            if (longStretch && (Within(m_nodes[next].point, at, SHORT_CORNER) ||
                                Within(m_nodes[prev].point, at, SHORT_CORNER)))
                return true;
        }
        return false;
    }

    // Whether direction d from node x points into the other polygon, by its corners at x
    // (one for each time its boundary passes x).
    bool InsideAt(std::uint32_t x, const Vector_2D& d) const
    {
        const Vector_2D& at = m_nodes[x].point;
        const int first = m_firstVisit[x];
        bool oneRing = true;
        for (int k = first; k >= 0; k = m_nextVisit[static_cast<std::size_t>(k)])
            oneRing = oneRing && RingOf(k) == RingOf(first);
        if (!oneRing)
            return InsideAmongRings(x, d);
        for (int k = first; k >= 0; k = m_nextVisit[static_cast<std::size_t>(k)]) {
            const auto visit = static_cast<std::size_t>(k);
            const Vector_2D next = m_nodes[m_other[After(visit)].node].point - at;
            const Vector_2D prev = m_nodes[m_other[Before(visit)].node].point - at;
            // The interior lies to the left of a counter-clockwise boundary.
            if (m_otherTurning > 0.0 ? InCorner(next, prev, d) : InCorner(prev, next, d))
                return true;
        }
        return false;
    }

    // Where several rings pass x (an outer ring and its hole, or two parts, touching there)
    // their corners nest or sit side by side, so no one corner decides: the first of their
    // edges met sweeping counter-clockwise from d does. With the interior on the left it
    // is inside when that edge comes into x, as the interior lies just clockwise of it.
    bool InsideAmongRings(std::uint32_t x, const Vector_2D& d) const
    {
        const Vector_2D& at = m_nodes[x].point;
        double nearest = 0.0;
        bool incoming = false;
        for (int k = m_firstVisit[x]; k >= 0; k = m_nextVisit[static_cast<std::size_t>(k)]) {
            const auto visit = static_cast<std::size_t>(k);
            const double toNext = SweepTo(d, m_nodes[m_other[After(visit)].node].point - at);
            const double toPrev = SweepTo(d, m_nodes[m_other[Before(visit)].node].point - at);
            if (nearest == 0.0 || toNext < nearest) {
                nearest = toNext;
                incoming = false;
            }
            if (toPrev < nearest) {
                nearest = toPrev;
                incoming = true;
            }
        }
        return incoming == (m_otherTurning > 0.0);
    }

    const std::vector<Node>& m_nodes;
    const std::vector<BoundaryPoint>& m_other;
    const std::vector<std::uint8_t>& m_onBoth;
    double m_otherTurning;
    std::vector<int> m_firstVisit;
    std::vector<int> m_nextVisit;
    // For each entry of the other boundary, where it has several rings: the entries after
    // and before it in its ring, and the ring.
    std::vector<std::uint32_t> m_after;
    std::vector<std::uint32_t> m_before;
    std::vector<std::uint32_t> m_ring;
};

}  // namespace

std::vector<StretchPlace> LocateStretches(const CrossingTable& table, Input walked,
                                          std::span<const Ring> other, double ownTurning, double otherTurning)
{
    const std::vector<BoundaryPoint>& own = walked == Input::A ? table.boundaryA : table.boundaryB;
    const std::vector<std::uint32_t>& starts = walked == Input::A ? table.ringStartsA : table.ringStartsB;
    std::vector<StretchPlace> places(own.size());
    std::vector<std::uint8_t> decided(own.size(), 0);
    const StretchLocator locator(table, walked, otherTurning);
    const bool sameTurning = (ownTurning > 0.0) == (otherTurning > 0.0);
    for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
        const std::size_t first = starts[r];
        const std::size_t last = starts[r + 1];
        const std::size_t n = last - first;
        std::size_t anyDecided = last;
        for (std::size_t k = first; k < last; ++k) {
            const std::uint32_t x = own[k].node;
            const std::uint32_t y = own[NextInRing(k, first, last)].node;
            if (locator.Decide(x, y, places[k], sameTurning)) {
                decided[k] = 1;
                anyDecided = k;
            }
        }
        if (anyDecided == last) {
            // The ring meets the other boundary nowhere: one side for the whole ring, read
            // at the middle of its longest stretch. A vertex may lie within the tolerance
            // of the other boundary, on either side of it.
            std::size_t longest = first;
            double longestLength = -1.0;
            for (std::size_t k = first; k < last; ++k) {
                const double length = Distance(table.nodes[own[k].node].point,
                                               table.nodes[own[NextInRing(k, first, last)].node].point);
                if (length > longestLength) {
                    longest = k;
                    longestLength = length;
                }
            }
            const Vector_2D middle = (table.nodes[own[longest].node].point +
                                      table.nodes[own[NextInRing(longest, first, last)].node].point) *
                                     0.5;
            const Location location = InsideRings(other, middle) ? Location::Inside : Location::Outside;
            for (std::size_t k = first; k < last; ++k)
                places[k].location = location;
            continue;
        }
        // Between nodes off the other boundary the side stays as it was; a shared stretch
        // ends on the other boundary, so it never comes before an undecided one.
        // Stepped round from the decided stretch without a division for each step.
        for (std::size_t step = 1, k = anyDecided; step < n; ++step) {
            const std::size_t before = k;
            k = NextInRing(k, first, last);
            if (!decided[k])
                places[k].location = places[before].location;
        }
    }
    return places;
}

namespace {

bool InOrOn(Location location) { return location != Location::Outside; }

// The ring of entry k of a boundary.
std::size_t RingOf(const std::vector<std::uint32_t>& starts, std::size_t k)
{
    return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), k) - starts.begin()) - 1;
}

}  // namespace

std::vector<Crossing> CrossingsOf(const CrossingTable& table, const std::vector<StretchPlace>& placesA)
{
    std::vector<int> onB(table.nodes.size(), -1);
    for (std::size_t k = table.boundaryB.size(); k-- > 0;)
        onB[table.boundaryB[k].node] = static_cast<int>(k);
    std::vector<Crossing> crossings;
    crossings.reserve(table.boundaryB.size());
    const std::vector<std::uint32_t>& starts = table.ringStartsA;
    for (std::size_t r = 0; r + 1 < starts.size(); ++r)
        for (std::size_t k = starts[r]; k < starts[r + 1]; ++k) {
            const BoundaryPoint& point = table.boundaryA[k];
            if (!table.onBoth[point.node])
                continue;
            const Node& node = table.nodes[point.node];
            const auto kB = static_cast<std::size_t>(onB[point.node]);
            const BoundaryPoint& pointB = table.boundaryB[kB];
            const StretchPlace& before = placesA[PrevInRing(k, starts[r], starts[r + 1])];
            const StretchPlace& after = placesA[k];
            Crossing crossing{node.point,
                              point.edge,
                              pointB.edge,
                              point.t,
                              pointB.t,
                              CrossingKind::Proper,
                              Transition::Touches,
                              r,
                              RingOf(table.ringStartsB, kB)};
            if (before.location == Location::Shared || after.location == Location::Shared)
                crossing.kind = CrossingKind::OverlapEnd;
            else if (node.vertexA >= 0 || node.vertexB >= 0)
                crossing.kind = CrossingKind::VertexOnEdge;
            if (InOrOn(before.location) != InOrOn(after.location))
                crossing.walkOfA = InOrOn(after.location) ? Transition::Enters : Transition::Leaves;
            crossings.push_back(crossing);
        }
    return crossings;
}

}  // namespace clipora
