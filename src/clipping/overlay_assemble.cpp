#include "clipping/overlay_assemble.h"

#include <map>
#include <utility>

#include "clipping/clean_ring.h"
#include "geometry/ring_contains.h"
#include "geometry/ring_measures.h"

namespace clipora {

namespace {

// The simple rings of a closed walk: each time the walk comes back to a point it passed,
// the loop since then is a ring of its own. The nodes of the join are shared points, so
// equal coordinates are the same node.
void AddSimpleRings(const Ring& walk, std::vector<Ring>& rings)
{
    Ring open;
    std::map<std::pair<double, double>, std::size_t> seen;
    for (const Vector_2D& point : walk) {
        const auto [at, fresh] = seen.try_emplace({point.m_x, point.m_y}, open.size());
        if (fresh) {
            open.push_back(point);
            continue;
        }
        const auto loopStart = open.begin() + static_cast<std::ptrdiff_t>(at->second + 1);
        Ring loop(open.begin() + static_cast<std::ptrdiff_t>(at->second), open.end());
        for (auto it = loopStart; it != open.end(); ++it)
            seen.erase({it->m_x, it->m_y});
        open.erase(loopStart, open.end());
        loop = WithoutFolds(loop);
        if (loop.size() >= 3)
            rings.push_back(std::move(loop));
    }
    open = WithoutFolds(open);
    if (open.size() >= 3)
        rings.push_back(std::move(open));
}

// Whether the hole lies inside the outer ring, read at a point of it off the outer ring:
// a hole may touch its outer ring, never cross it.
bool Encloses(const Ring& outer, const Ring& hole)
{
    for (const Vector_2D& point : hole)
        if (!NearRing(point, outer))
            return RingContains(outer, point);
    for (std::size_t i = 0; i < hole.size(); ++i) {
        const Vector_2D middle = (hole[i] + hole[i + 1 < hole.size() ? i + 1 : 0]) * 0.5;
        if (!NearRing(middle, outer))
            return RingContains(outer, middle);
    }
    return false;
}

}  // namespace

PolygonSet AssemblePolygons(const std::vector<Piece>& pieces)
{
    std::vector<Ring> rings;
    for (const Piece& piece : pieces)
        AddSimpleRings(piece.ring, rings);
    PolygonSet polygons;
    std::vector<double> areas;
    std::vector<Ring*> holes;
    for (Ring& ring : rings) {
        const double twice = TwiceSignedArea(ring);
        if (twice > 0.0) {
            polygons.push_back({std::move(ring), {}});
            areas.push_back(twice);
        } else {
            holes.push_back(&ring);
        }
    }
    for (Ring* hole : holes) {
        std::size_t best = polygons.size();
        for (std::size_t p = 0; p < polygons.size(); ++p)
            if ((best == polygons.size() || areas[p] < areas[best]) && areas[p] > -TwiceSignedArea(*hole) &&
                Encloses(polygons[p].outer, *hole))
                best = p;
        // A hole with no outer ring around it is what is left of a piece thinner than the
        // tolerance: it bounds nothing.
        if (best < polygons.size())
            polygons[best].holes.push_back(std::move(*hole));
    }
    return polygons;
}

}  // namespace clipora
