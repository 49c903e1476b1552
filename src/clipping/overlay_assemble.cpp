#include "clipping/overlay_assemble.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "clipping/clean_ring.h"
#include "clipping/join_pieces.h"
#include "geometry/edge_pairs.h"
#include "geometry/ring_contains.h"
#include "geometry/ring_measures.h"
#include "geometry/segment_distance.h"
#include "geometry/sort_by_runs.h"

namespace clipora {

namespace {

// A point put into an edge of the rings, at parameter t along it.
struct Insertion {
    std::size_t edge = 0;
    double t = 0.0;
    Vector_2D point;
    bool operator<(const Insertion& other) const
    {
        return edge != other.edge ? edge < other.edge : t < other.t;
    }
};

bool SamePoint(const Vector_2D& p, const Vector_2D& q) { return p.m_x == q.m_x && p.m_y == q.m_y; }

// Points by x, then y, with the plain comparisons of doubles: cheaper than a three-way
// comparison of pairs, and the same order for coordinates, which are never NaN.
// A function object, so that the sorts inline it.
constexpr auto PointBefore = [](const Vector_2D& p, const Vector_2D& q) {
    return p.m_x < q.m_x || (p.m_x == q.m_x && p.m_y < q.m_y);
};

// Makes every place where the rings come within the tolerance of each other, or of
// themselves, one point, so that the cut and the cancelling below see it: a vertex near
// an edge where the tolerance cannot tell the place from an end of the edge is that end
// (all the vertices made one take the coordinates of the first of them), and a vertex
// near an edge elsewhere is put into the edge. Neighbouring edges of a ring meet anyway;
// a fold between them is the folds' business.
struct Noding {
    bool changed = false;
    bool pointRepeats = false;  // whether two vertices were one point before the noding
};

Noding NodeRings(std::vector<Ring>& rings)
{
    // Vertices and edges numbered through all the rings: edge k runs from vertex k.
    std::vector<std::size_t> starts{0};
    std::vector<std::size_t> ringOf;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        starts.push_back(starts.back() + rings[r].size());
        ringOf.insert(ringOf.end(), rings[r].size(), r);
    }
    std::vector<Vector_2D> points;
    points.reserve(starts.back());
    for (const Ring& ring : rings)
        points.insert(points.end(), ring.begin(), ring.end());
    const std::vector<Vector_2D> given = points;
    const auto end = [&](std::size_t edge) {
        return edge + 1 < starts[ringOf[edge] + 1] ? edge + 1 : starts[ringOf[edge]];
    };
    // Vertices that are one point, as classes led by their first vertex; copies of one
    // point start in one class.
    std::vector<std::size_t> leader(points.size());
    Noding noding;
    {
        // Sorted by point, then by number: the first of each run of one point leads it.
        // The points are sorted with their numbers, not through them: the sort then reads
        // memory in order.
        struct Numbered {
            Vector_2D point;
            std::size_t number;
        };
        std::vector<Numbered> order(points.size());
        for (std::size_t k = 0; k < points.size(); ++k)
            order[k] = {points[k], k};
        SortByRuns(std::span(order), [](const Numbered& l, const Numbered& r) {
            return PointBefore(l.point, r.point) || (SamePoint(l.point, r.point) && l.number < r.number);
        });
        for (std::size_t k = 0; k < order.size(); ++k) {
            const bool repeat = k > 0 && SamePoint(order[k].point, order[k - 1].point);
            noding.pointRepeats = noding.pointRepeats || repeat;
            leader[order[k].number] = repeat ? leader[order[k - 1].number] : order[k].number;
        }
    }
    const auto lead = [&leader](std::size_t k) {
        while (leader[k] != k)
            k = leader[k] = leader[leader[k]];
        return k;
    };
    std::vector<Insertion> insertions;
    const auto touch = [&](std::size_t vertex, std::size_t edge) {
        const Vector_2D& p = given[vertex];
        const Vector_2D& a = given[edge];
        const Vector_2D& b = given[end(edge)];
        if (!NearSegment(p, a, b))
            return;
        // They meet where p is nearest the edge; an end within the tolerance of that
        // place is the same point.
        const Vector_2D meeting = NearestPointOnSegment(p, a, b);
        if (Coincide(meeting, a) || Coincide(meeting, b)) {
            const std::size_t other = Distance(meeting, a) <= Distance(meeting, b) ? edge : end(edge);
            const std::size_t l = lead(vertex);
            const std::size_t r = lead(other);
            leader[std::max(l, r)] = std::min(l, r);
            return;
        }
        insertions.push_back({edge, ParameterAlong(p, a, b), p});
    };
    // Visited as the sweep finds them: spiky rings' boxes meet by the square of their size.
    VisitNearEdgePairs(std::span<const Ring>(rings), TOLERANCE_2D, [&](std::span<const EdgePair> pairs) {
        for (const auto& [i, j] : pairs) {
            if (ringOf[i] == ringOf[j] && (end(i) == j || end(j) == i))
                continue;
            touch(i, j);
            touch(end(i), j);
            touch(j, i);
            touch(end(j), i);
        }
    });
    bool moved = false;
    for (std::size_t k = 0; k < points.size(); ++k) {
        moved = moved || !SamePoint(points[k], given[lead(k)]);
        points[k] = given[lead(k)];
    }
    if (insertions.empty() && !moved)
        return noding;
    noding.changed = true;
    std::sort(insertions.begin(), insertions.end());
    auto next = insertions.begin();
    for (std::size_t r = 0; r < rings.size(); ++r) {
        Ring& ring = rings[r];
        ring.clear();
        for (std::size_t k = starts[r]; k < starts[r + 1]; ++k) {
            ring.push_back(points[k]);
            for (; next != insertions.end() && next->edge == k; ++next)
                if (!SamePoint(next->point, ring.back()))
                    ring.push_back(next->point);
        }
    }
    return noding;
}

// The rings with every edge that another ring walks the other way taken out of both,
// and what is left walked again into closed walks; empty when no edge is walked both
// ways. Two parts along each other, once their nodes are shared, become one.
std::optional<std::vector<Ring>> WithoutOppositeEdges(const std::vector<Ring>& rings)
{
    // Nearly every result has no such edge: a sorted list of the edges tells, before any
    // numbering of the nodes. Each edge is listed by its lower end first, so that an edge
    // and one walked the other way come together in the sort.
    {
        struct Key {
            Vector_2D low;
            Vector_2D high;
            bool reversed;
        };
        std::vector<Key> keys;
        for (const Ring& ring : rings)
            for (std::size_t k = 0; k < ring.size(); ++k) {
                const Vector_2D& p = ring[k];
                const Vector_2D& q = ring[k + 1 < ring.size() ? k + 1 : 0];
                const bool reversed = PointBefore(q, p);
                keys.push_back({reversed ? q : p, reversed ? p : q, reversed});
            }
        std::sort(keys.begin(), keys.end(), [](const Key& l, const Key& r) {
            if (!SamePoint(l.low, r.low))
                return PointBefore(l.low, r.low);
            if (!SamePoint(l.high, r.high))
                return PointBefore(l.high, r.high);
            return l.reversed < r.reversed;
        });
        const auto walkedBothWays = [](const Key& l, const Key& r) {
            // An edge from a point to itself is its own reverse.
            return SamePoint(l.low, l.high) ||
                   (SamePoint(l.low, r.low) && SamePoint(l.high, r.high) && l.reversed != r.reversed);
        };
        const bool any = std::adjacent_find(keys.begin(), keys.end(), walkedBothWays) != keys.end() ||
                         (!keys.empty() && SamePoint(keys.back().low, keys.back().high));
        if (!any)
            return std::nullopt;
    }
    std::map<std::pair<double, double>, std::uint32_t> numbers;
    std::vector<Vector_2D> nodes;
    const auto number = [&](const Vector_2D& p) {
        const auto [at, fresh] =
            numbers.try_emplace({p.m_x, p.m_y}, static_cast<std::uint32_t>(nodes.size()));
        if (fresh)
            nodes.push_back(p);
        return at->second;
    };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    for (const Ring& ring : rings)
        for (std::size_t k = 0; k < ring.size(); ++k)
            edges.emplace_back(number(ring[k]), number(ring[k + 1 < ring.size() ? k + 1 : 0]));
    std::vector<std::uint8_t> gone(edges.size(), 0);
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::size_t>> open;
    bool cancelled = false;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        auto back = open.find({edges[e].second, edges[e].first});
        if (back != open.end() && !back->second.empty()) {
            gone[e] = gone[back->second.back()] = 1;
            back->second.pop_back();
            cancelled = true;
        } else {
            open[edges[e]].push_back(e);
        }
    }
    if (!cancelled)
        return std::nullopt;
    std::vector<std::vector<std::size_t>> leaving(nodes.size());
    for (std::size_t e = 0; e < edges.size(); ++e)
        if (!gone[e])
            leaving[edges[e].first].push_back(e);
    std::vector<Ring> walks;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (gone[start])
            continue;
        Ring walk;
        for (std::size_t e = start;;) {
            gone[e] = 1;
            walk.push_back(nodes[edges[e].first]);
            const std::uint32_t at = edges[e].second;
            if (at == edges[start].first)
                break;
            const Vector_2D back = nodes[edges[e].first] - nodes[at];
            std::size_t best = edges.size();
            double bestTurn = 0.0;
            for (const std::size_t candidate : leaving[at]) {
                if (gone[candidate])
                    continue;
                const double turn = SweepFromBack(back, nodes[edges[candidate].second] - nodes[at], true);
                if (best == edges.size() || turn < bestTurn) {
                    best = candidate;
                    bestTurn = turn;
                }
            }
            if (best == edges.size())
                break;
            e = best;
        }
        walks.push_back(std::move(walk));
    }
    return walks;
}

// The simple rings of a closed walk: each time the walk comes back to a point it passed,
// the loop since then is a ring of its own. The nodes of the join are shared points, so
// equal coordinates are the same node. A loop that is a fold, or thinner than the
// tolerance, bounds nothing and goes.
void AddSimpleRings(const Ring& walk, std::vector<Ring>& rings)
{
    const auto add = [&rings](const Ring& loop) {
        Ring unfolded = WithoutFolds(loop);
        if (unfolded.size() >= 3 && !ThinnerThanTolerance(unfolded))
            rings.push_back(std::move(unfolded));
    };
    // Nearly every walk passes each point once and is one ring: a sorted copy tells.
    {
        Ring sorted = walk;
        SortByRuns(std::span(sorted), PointBefore);
        if (std::adjacent_find(sorted.begin(), sorted.end(), SamePoint) == sorted.end()) {
            add(walk);
            return;
        }
    }
    Ring open;
    std::map<std::pair<double, double>, std::size_t> seen;
    for (const Vector_2D& point : walk) {
        const auto [at, fresh] = seen.try_emplace({point.m_x, point.m_y}, open.size());
        if (fresh) {
            open.push_back(point);
            continue;
        }
        const auto loopStart = open.begin() + static_cast<std::ptrdiff_t>(at->second + 1);
        add(Ring(open.begin() + static_cast<std::ptrdiff_t>(at->second), open.end()));
        for (auto it = loopStart; it != open.end(); ++it)
            seen.erase({it->m_x, it->m_y});
        open.erase(loopStart, open.end());
    }
    add(open);
}

std::vector<Ring> SimpleRings(const std::vector<Ring>& walks)
{
    std::vector<Ring> rings;
    for (const Ring& walk : walks)
        AddSimpleRings(walk, rings);
    return rings;
}

// How many times the rings are looked at again for places within the tolerance of each
// other: a cut that settles one such place can bring an edge within the tolerance of
// another vertex, and that rarely more than once.
constexpr int NODING_ROUNDS = 8;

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
    std::vector<Ring> walks;
    walks.reserve(pieces.size());
    for (const Piece& piece : pieces)
        walks.push_back(piece.ring);
    std::vector<Ring> rings = SimpleRings(walks);
    for (int round = 0; round < NODING_ROUNDS; ++round) {
        const Noding noding = NodeRings(rings);
        // Rings whose points are all distinct, and stayed so, walk no edge both ways.
        if (!noding.changed && !noding.pointRepeats)
            break;
        std::optional<std::vector<Ring>> rewalked = WithoutOppositeEdges(rings);
        if (!noding.changed && !rewalked)
            break;
        rings = SimpleRings(rewalked ? *rewalked : rings);
    }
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
