#include "clipping/stretch_locations.h"

#include <cstdint>

namespace clipora {

namespace {

// Whether direction d points strictly into the corner swept counter-clockwise from u to w.
bool InCorner(const Vector_2D& u, const Vector_2D& w, const Vector_2D& d)
{
    const double ud = Cross(u, d);
    const double dw = Cross(d, w);
    return Cross(u, w) > 0.0 ? (ud > 0.0 && dw > 0.0) : (ud > 0.0 || dw > 0.0);
}

// Even-odd count along the ray towards smaller x, each edge half-open in y; for a point
// off the boundary by more than the tolerance.
bool RingContains(const Ring& ring, const Vector_2D& point)
{
    bool inside = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& v = ring[i];
        const Vector_2D& w = ring[i + 1 < n ? i + 1 : 0];
        if ((v.m_y > point.m_y) == (w.m_y > point.m_y))
            continue;
        const double xc = v.m_x + (w.m_x - v.m_x) * (point.m_y - v.m_y) / (w.m_y - v.m_y);
        if (xc < point.m_x)
            inside = !inside;
    }
    return inside;
}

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
            const std::size_t n = m_other.size();
            for (int k = m_firstVisit[x]; k >= 0; k = m_nextVisit[static_cast<std::size_t>(k)]) {
                const auto visit = static_cast<std::size_t>(k);
                const bool forwards = m_other[visit + 1 < n ? visit + 1 : 0].node == y;
                if (forwards || m_other[visit > 0 ? visit - 1 : n - 1].node == y) {
                    place.location = Location::Shared;
                    place.sameSide = forwards == ownSameAsOther;
                    return true;
                }
            }
        }
        if (m_onBoth[x]) {
            place.location =
                InsideAt(x, m_nodes[y].point - m_nodes[x].point) ? Location::Inside : Location::Outside;
            return true;
        }
        if (m_onBoth[y]) {
            place.location =
                InsideAt(y, m_nodes[x].point - m_nodes[y].point) ? Location::Inside : Location::Outside;
            return true;
        }
        return false;
    }

private:
    // Whether direction d from node x points into the other polygon, by its corners at x
    // (one for each time its boundary passes x).
    bool InsideAt(std::uint32_t x, const Vector_2D& d) const
    {
        const std::size_t n = m_other.size();
        const Vector_2D& at = m_nodes[x].point;
        for (int k = m_firstVisit[x]; k >= 0; k = m_nextVisit[static_cast<std::size_t>(k)]) {
            const auto visit = static_cast<std::size_t>(k);
            const Vector_2D next = m_nodes[m_other[visit + 1 < n ? visit + 1 : 0].node].point - at;
            const Vector_2D prev = m_nodes[m_other[visit > 0 ? visit - 1 : n - 1].node].point - at;
            // The interior lies to the left of a counter-clockwise boundary.
            if (m_otherTurning > 0.0 ? InCorner(next, prev, d) : InCorner(prev, next, d))
                return true;
        }
        return false;
    }

    const std::vector<Node>& m_nodes;
    const std::vector<BoundaryPoint>& m_other;
    const std::vector<std::uint8_t>& m_onBoth;
    double m_otherTurning;
    std::vector<int> m_firstVisit;
    std::vector<int> m_nextVisit;
};

}  // namespace

std::vector<StretchPlace> LocateStretches(const CrossingTable& table, Input walked, const Ring& other,
                                          double ownTurning, double otherTurning)
{
    const std::vector<BoundaryPoint>& own = walked == Input::A ? table.boundaryA : table.boundaryB;
    const std::size_t n = own.size();
    std::vector<StretchPlace> places(n);
    std::vector<std::uint8_t> decided(n, 0);
    const StretchLocator locator(table, walked, otherTurning);
    const bool sameTurning = (ownTurning > 0.0) == (otherTurning > 0.0);
    int anyDecided = -1;
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t x = own[k].node;
        const std::uint32_t y = own[k + 1 < n ? k + 1 : 0].node;
        if (locator.Decide(x, y, places[k], sameTurning)) {
            decided[k] = 1;
            anyDecided = static_cast<int>(k);
        }
    }
    if (anyDecided < 0) {
        // The boundaries never meet: one side for the whole ring.
        const Location location =
            RingContains(other, table.nodes[own[0].node].point) ? Location::Inside : Location::Outside;
        for (StretchPlace& place : places)
            place.location = location;
        return places;
    }
    // Between nodes off the other boundary the side stays as it was; a shared stretch
    // ends on the other boundary, so it never comes before an undecided one.
    for (std::size_t step = 1; step < n; ++step) {
        const std::size_t k = (static_cast<std::size_t>(anyDecided) + step) % n;
        if (!decided[k])
            places[k].location = places[(k + n - 1) % n].location;
    }
    return places;
}

}  // namespace clipora
