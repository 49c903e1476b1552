#include "clipping/overlay_assemble.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "clipping/clean_ring.h"
#include "clipping/join_pieces.h"
#include "geometry/edge_pairs.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_box.h"
#include "geometry/ring_contains.h"
#include "geometry/ring_measures.h"
#include "geometry/ring_problem.h"
#include "geometry/segment_distance.h"
#include "geometry/sort_by_runs.h"

namespace clipora {

namespace {

// A point put into an edge of the rings, at parameter t along it. Ordered wholly, points
// at one place along an edge by their coordinates, so that the rings come out the same
// in whatever order the near pairs were found.
struct Insertion {
    std::size_t edge = 0;
    double t = 0.0;
    Vector_2D point;
    bool operator<(const Insertion& other) const
    {
        if (edge != other.edge)
            return edge < other.edge;
        if (t != other.t)
            return t < other.t;
        return point.m_x < other.point.m_x || (point.m_x == other.point.m_x && point.m_y < other.point.m_y);
    }
};

bool SamePoint(const Vector_2D& p, const Vector_2D& q) { return p.m_x == q.m_x && p.m_y == q.m_y; }

// Rings with, for each, the input edge each of its edges lies along (see EdgeOrigin),
// carried through every cut, insertion and rewalk.
struct OriginRings {
    std::vector<Ring> rings;
    std::vector<std::vector<EdgeOrigin>> origins;
};

// Points by x, then y, with the plain comparisons of doubles: cheaper than a three-way
// comparison of pairs, and the same order for coordinates, which are never NaN.
// A function object, so that the sorts inline it.
constexpr auto PointBefore = [](const Vector_2D& p, const Vector_2D& q) {
    return p.m_x < q.m_x || (p.m_x == q.m_x && p.m_y < q.m_y);
};

// Makes every place where the rings come within the tolerance of each other, or of
// themselves, one point, so that the cut and the cancelling below see it: a vertex near
// an edge where the tolerance cannot tell the place from an end of the edge is that end
// (all the vertices made one take the coordinates of the lowest of them, by x and then y,
// so that the same points settle the same whatever order the pieces come in: the two
// argument orders of an operation give the pieces in different orders), and a vertex
// near an edge elsewhere is put into the edge. Neighbouring edges of a ring meet anyway;
// a fold between them is the folds' business.
struct Noding {
    bool changed = false;
    bool pointRepeats = false;  // whether two vertices were one point before the noding
};

Noding NodeRings(OriginRings& noded)
{
    std::vector<Ring>& rings = noded.rings;
    // Vertices and edges numbered through all the rings: edge k runs from vertex k.
    // Each list is made once at its size: grown a ring at a time, they took a few
    // allocations each per call.
    std::vector<std::size_t> starts;
    starts.reserve(rings.size() + 1);
    starts.push_back(0);
    for (const Ring& ring : rings)
        starts.push_back(starts.back() + ring.size());
    // Where each edge ends, listed once: the pair test below asks it four times a pair.
    std::vector<std::size_t> ends;
    ends.reserve(starts.back());
    // The points as given: the sweep reads them, and a moved vertex takes its leader's.
    std::vector<Vector_2D> given;
    given.reserve(starts.back());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        for (std::size_t k = starts[r] + 1; k < starts[r + 1]; ++k)
            ends.push_back(k);
        if (starts[r] < starts[r + 1])
            ends.push_back(starts[r]);
        given.insert(given.end(), rings[r].begin(), rings[r].end());
    }
    const auto end = [&ends](std::size_t edge) { return ends[edge]; };
    // Vertices that are one point, as classes led by their lowest point; copies of one
    // point start in one class.
    std::vector<std::size_t> leader(given.size());
    Noding noding;
    {
        // Sorted by point, then by number: the first of each run of one point leads it.
        // The points are sorted with their numbers, not through them: the sort then reads
        // memory in order.
        struct Numbered {
            Vector_2D point;
            std::size_t number;
        };
        std::vector<Numbered> order(given.size());
        for (std::size_t k = 0; k < given.size(); ++k)
            order[k] = {given[k], k};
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
        // A vertex at the very start or end of the edge meets it there, and copies of one
        // point are one class already: where pieces share a node (at every crossing of an
        // exclusive or) this is most of the pairs.
        if (SamePoint(p, a) || SamePoint(p, b) || !NearSegment(p, a, b))
            return;
        // They meet where p is nearest the edge; an end within the tolerance of that
        // place is the same point.
        const Vector_2D meeting = NearestPointOnSegment(p, a, b);
        if (Coincide(meeting, a) || Coincide(meeting, b)) {
            const std::size_t other = Distance(meeting, a) <= Distance(meeting, b) ? edge : end(edge);
            const std::size_t l = lead(vertex);
            const std::size_t r = lead(other);
            const bool lLeads = PointBefore(given[l], given[r]);
            leader[lLeads ? r : l] = lLeads ? l : r;
            return;
        }
        insertions.push_back({edge, ParameterAlong(p, a, b), p});
    };
    // Visited as the sweep finds them: spiky rings' boxes meet by the square of their size.
    VisitNearEdgePairs(std::span<const Ring>(rings), TOLERANCE_2D, [&](std::span<const EdgePair> pairs) {
        for (const auto& [i, j] : pairs) {
            if (end(i) == j || end(j) == i)
                continue;
            // Pieces that share a stretch of boundary (every exclusive or) run along it
            // both ways: no end of one such edge lies off the other's ends.
            const Vector_2D& p = given[i];
            const Vector_2D& q = given[end(i)];
            const Vector_2D& r = given[j];
            const Vector_2D& s = given[end(j)];
            if ((SamePoint(p, r) && SamePoint(q, s)) || (SamePoint(p, s) && SamePoint(q, r)))
                continue;
            touch(i, j);
            touch(end(i), j);
            touch(j, i);
            touch(end(j), i);
        }
    });
    bool moved = false;
    for (std::size_t k = 0; k < given.size() && !moved; ++k)
        moved = !SamePoint(given[k], given[lead(k)]);
    if (insertions.empty() && !moved)
        return noding;
    noding.changed = true;
    std::sort(insertions.begin(), insertions.end());
    auto next = insertions.begin();
    // A point put into an edge splits it: both halves lie along the edge's input edge.
    std::vector<EdgeOrigin> givenOrigins;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        Ring& ring = rings[r];
        std::vector<EdgeOrigin>& origins = noded.origins[r];
        givenOrigins.swap(origins);
        origins.clear();
        ring.clear();
        for (std::size_t k = starts[r]; k < starts[r + 1]; ++k) {
            const EdgeOrigin origin = givenOrigins[k - starts[r]];
            ring.push_back(given[lead(k)]);
            origins.push_back(origin);
            for (; next != insertions.end() && next->edge == k; ++next)
                if (!SamePoint(next->point, ring.back())) {
                    ring.push_back(next->point);
                    origins.push_back(origin);
                }
        }
    }
    return noding;
}

// The rings with every edge that another ring walks the other way taken out of both,
// and what is left walked again into closed walks; empty when no edge is walked both
// ways. Two parts along each other, once their nodes are shared, become one.
std::optional<OriginRings> WithoutOppositeEdges(const OriginRings& given)
{
    const std::vector<Ring>& rings = given.rings;
    // Nearly every result has no such edge: a sorted list of the edges tells, before any
    // numbering of the nodes. Each edge is listed by its lower end first, so that an edge
    // and one walked the other way come together in the sort.
    {
        struct Key {
            Vector_2D low;
            Vector_2D high;
            bool reversed;
        };
        // Sized once: grown an edge at a time, the keys of a result of many crossings came
        // to hold half as much again as they needed, the assembly's peak.
        std::size_t edges = 0;
        for (const Ring& ring : rings)
            edges += ring.size();
        std::vector<Key> keys;
        keys.reserve(edges);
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
    std::vector<EdgeOrigin> edgeOrigins;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        for (std::size_t k = 0; k < ring.size(); ++k)
            edges.emplace_back(number(ring[k]), number(ring[k + 1 < ring.size() ? k + 1 : 0]));
        edgeOrigins.insert(edgeOrigins.end(), given.origins[r].begin(), given.origins[r].end());
    }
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
    OriginRings walks;
    for (std::size_t start = 0; start < edges.size(); ++start) {
        if (gone[start])
            continue;
        Ring walk;
        std::vector<EdgeOrigin> walkOrigins;
        for (std::size_t e = start;;) {
            gone[e] = 1;
            walk.push_back(nodes[edges[e].first]);
            walkOrigins.push_back(edgeOrigins[e]);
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
        walks.rings.push_back(std::move(walk));
        walks.origins.push_back(std::move(walkOrigins));
    }
    return walks;
}

// Once the noding has moved points and put them into edges, a ring can pass two points of
// another ring that an edge of that ring joins across the first ring's inside: the two
// cross there, as a hole through two points of its outer ring. The first ring is cut
// along that edge into the two on either side of it, both closed by it with its origin.
// The one beside the edge's own ring walks it the other way, and the cancelling joins
// them (a hole's part inside becomes a notch); a ring outside every outer ring bounds
// nothing. Taken only where it is sure: the edge's middle lies inside the cut ring, and
// that ring passes beyond the tolerance of the edge on both sides. Whether a ring was cut.
bool CutAcrossEdges(OriginRings& given)
{
    std::vector<Ring>& rings = given.rings;
    struct Place {
        Vector_2D point;
        std::uint32_t ring;
        std::uint32_t index;
    };
    std::vector<Place> places;
    for (std::size_t r = 0; r < rings.size(); ++r)
        for (std::size_t k = 0; k < rings[r].size(); ++k)
            places.push_back({rings[r][k], static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(k)});
    const auto before = [](const Place& l, const Place& r) {
        return PointBefore(l.point, r.point) || (SamePoint(l.point, r.point) && l.ring < r.ring);
    };
    std::sort(places.begin(), places.end(), before);
    const auto at = [&](const Vector_2D& point) {
        return std::equal_range(places.begin(), places.end(), Place{point, 0, 0},
                                [](const Place& l, const Place& r) { return PointBefore(l.point, r.point); });
    };
    // Whether ring s, from point i to point j, passes beyond the tolerance of the line
    // p-q on its left or on its right.
    const auto arcBeyond = [&](const Ring& s, std::size_t i, std::size_t j, const Vector_2D& p,
                               const Vector_2D& q, bool left) {
        for (std::size_t k = (i + 1) % s.size(); k != j; k = (k + 1) % s.size())
            if ((Cross(q - p, s[k] - p) > 0.0) == left && !NearSegment(s[k], p, q))
                return true;
        return false;
    };
    for (std::size_t r = 0; r < rings.size(); ++r)
        for (std::size_t k = 0; k < rings[r].size(); ++k) {
            const Vector_2D p = rings[r][k];
            const Vector_2D q = rings[r][k + 1 < rings[r].size() ? k + 1 : 0];
            const auto [pFirst, pLast] = at(p);
            const auto [qFirst, qLast] = at(q);
            for (auto u = pFirst; u != pLast; ++u)
                for (auto v = qFirst; v != qLast; ++v) {
                    if (u->ring != v->ring || u->ring == r)
                        continue;
                    const Ring& s = rings[u->ring];
                    const std::size_t i = u->index;
                    const std::size_t j = v->index;
                    const std::size_t n = s.size();
                    if ((i + 1) % n == j || (j + 1) % n == i || !RingContains(s, (p + q) * 0.5))
                        continue;
                    const bool left = arcBeyond(s, i, j, p, q, true);
                    if (!(left ? arcBeyond(s, j, i, p, q, false)
                               : arcBeyond(s, i, j, p, q, false) && arcBeyond(s, j, i, p, q, true)))
                        continue;
                    const EdgeOrigin across = given.origins[r][k];
                    const auto arc = [&](std::size_t from, std::size_t to, Ring& part,
                                         std::vector<EdgeOrigin>& partOrigins) {
                        for (std::size_t m = from;; m = (m + 1) % n) {
                            part.push_back(s[m]);
                            partOrigins.push_back(m == to ? across : given.origins[u->ring][m]);
                            if (m == to)
                                break;
                        }
                    };
                    Ring first;
                    Ring second;
                    std::vector<EdgeOrigin> firstOrigins;
                    std::vector<EdgeOrigin> secondOrigins;
                    arc(i, j, first, firstOrigins);
                    arc(j, i, second, secondOrigins);
                    const std::size_t cut = u->ring;
                    rings[cut] = std::move(first);
                    given.origins[cut] = std::move(firstOrigins);
                    rings.push_back(std::move(second));
                    given.origins.push_back(std::move(secondOrigins));
                    return true;
                }
        }
    return false;
}

// The edge of the loop that the edge from its point `from` to its point `to` lies along,
// where the tips of folds between them went (see UnfoldedPoints): the longest of the
// edges between, which holds the ends of the others. Nearly always the one edge from `from`.
std::size_t FoldedEdge(const Ring& loop, std::size_t from, std::size_t to)
{
    const std::size_t n = loop.size();
    if ((from + 1) % n == to)
        return from;
    std::size_t best = from;
    double bestLength = -1.0;
    for (std::size_t k = from; k != to; k = (k + 1) % n) {
        const double length = Distance(loop[k], loop[(k + 1) % n]);
        if (length > bestLength) {
            best = k;
            bestLength = length;
        }
    }
    return best;
}

// Whether the ring folds back anywhere, at any of its points (see FoldsBack): where none
// does, UnfoldedPoints keeps every point.
bool AnyFold(const Ring& ring)
{
    const std::size_t n = ring.size();
    for (std::size_t k = 0; k < n; ++k)
        if (FoldsBack(ring[k], ring[(k + 1) % n], ring[(k + 2) % n]))
            return true;
    return false;
}

// The simple rings of a closed walk: each time the walk comes back to a point it passed,
// the loop since then is a ring of its own. The nodes of the join are shared points, so
// equal coordinates are the same node. A loop that is a fold, or thinner than the
// tolerance, bounds nothing and goes. `sorted` is scratch, kept across walks so that
// one buffer serves them all. A walk that is one ring becomes it, lists and all.
void AddSimpleRings(Ring walk, std::vector<EdgeOrigin> walkOrigins, OriginRings& rings, Ring& sorted)
{
    const auto add = [&rings](Ring loop, std::vector<EdgeOrigin> loopOrigins) {
        // Nearly every loop has no fold, and is its own ring with its own origins.
        if (loop.size() >= 3 && !AnyFold(loop) && !ThinnerThanTolerance(loop)) {
            rings.rings.push_back(std::move(loop));
            rings.origins.push_back(std::move(loopOrigins));
            return;
        }
        const std::vector<std::size_t> kept = UnfoldedPoints(loop);
        if (kept.size() < 3)
            return;
        Ring unfolded = PointsAt(loop, kept);
        if (ThinnerThanTolerance(unfolded))
            return;
        rings.rings.push_back(std::move(unfolded));
        std::vector<EdgeOrigin>& origins = rings.origins.emplace_back();
        origins.reserve(kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i)
            origins.push_back(loopOrigins[FoldedEdge(loop, kept[i], kept[i + 1 < kept.size() ? i + 1 : 0])]);
    };
    // Nearly every walk passes each point once and is one ring: a sorted copy tells.
    {
        sorted.assign(walk.begin(), walk.end());
        SortByRuns(std::span(sorted), PointBefore);
        if (std::adjacent_find(sorted.begin(), sorted.end(), SamePoint) == sorted.end()) {
            add(std::move(walk), std::move(walkOrigins));
            return;
        }
    }
    // The open points and, for each, the origin of the edge from it to the walk's next.
    Ring open;
    std::vector<EdgeOrigin> openOrigins;
    std::map<std::pair<double, double>, std::size_t> seen;
    for (std::size_t k = 0; k < walk.size(); ++k) {
        const Vector_2D& point = walk[k];
        const auto [at, fresh] = seen.try_emplace({point.m_x, point.m_y}, open.size());
        if (fresh) {
            open.push_back(point);
            openOrigins.push_back(walkOrigins[k]);
            continue;
        }
        const auto first = static_cast<std::ptrdiff_t>(at->second);
        const auto loopStart = open.begin() + first + 1;
        add(Ring(open.begin() + first, open.end()),
            std::vector<EdgeOrigin>(openOrigins.begin() + first, openOrigins.end()));
        for (auto it = loopStart; it != open.end(); ++it)
            seen.erase({it->m_x, it->m_y});
        open.erase(loopStart, open.end());
        openOrigins.erase(openOrigins.begin() + first + 1, openOrigins.end());
        openOrigins.back() = walkOrigins[k];
    }
    add(std::move(open), std::move(openOrigins));
}

OriginRings SimpleRings(OriginRings walks)
{
    OriginRings rings;
    Ring sorted;
    for (std::size_t w = 0; w < walks.rings.size(); ++w)
        AddSimpleRings(std::move(walks.rings[w]), std::move(walks.origins[w]), rings, sorted);
    return rings;
}

// Each piece's ring and origins are copied once, straight into the ring they make.
// Pieces joined without origins get default ones.
OriginRings SimpleRings(std::span<const Piece> pieces)
{
    OriginRings rings;
    rings.rings.reserve(pieces.size());
    rings.origins.reserve(pieces.size());
    Ring sorted;
    std::vector<EdgeOrigin> padded;
    for (const Piece& piece : pieces) {
        if (piece.edgeOrigins.size() == piece.ring.size()) {
            AddSimpleRings(piece.ring, piece.edgeOrigins, rings, sorted);
            continue;
        }
        padded = piece.edgeOrigins;
        padded.resize(piece.ring.size());
        AddSimpleRings(piece.ring, std::move(padded), rings, sorted);
    }
    return rings;
}

// Pieces that are not kept give their rings and origins up: copying them cost two
// allocations a piece.
OriginRings SimpleRings(std::vector<Piece>&& pieces)
{
    OriginRings rings;
    rings.rings.reserve(pieces.size());
    rings.origins.reserve(pieces.size());
    Ring sorted;
    for (Piece& piece : pieces) {
        piece.edgeOrigins.resize(piece.ring.size());
        AddSimpleRings(std::move(piece.ring), std::move(piece.edgeOrigins), rings, sorted);
    }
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
        if (const RingSide side = SideOfRing(outer, point); side != RingSide::Near)
            return side == RingSide::Inside;
    for (std::size_t i = 0; i < hole.size(); ++i) {
        const Vector_2D middle = (hole[i] + hole[i + 1 < hole.size() ? i + 1 : 0]) * 0.5;
        if (const RingSide side = SideOfRing(outer, middle); side != RingSide::Near)
            return side == RingSide::Inside;
    }
    return false;
}

// The simple rings of the pieces (see SimpleRings), cut and cancelled at every place where
// they come within the tolerance of each other or of themselves.
OriginRings SettledRings(OriginRings rings)
{
    for (int round = 0; round < NODING_ROUNDS; ++round) {
        const Noding noding = NodeRings(rings);
        // Rings whose points are all distinct, and stayed so, walk no edge both ways.
        if (!noding.changed && !noding.pointRepeats)
            break;
        for (int cuts = 0; noding.changed && cuts < NODING_ROUNDS && CutAcrossEdges(rings);)
            ++cuts;
        std::optional<OriginRings> rewalked = WithoutOppositeEdges(rings);
        if (!noding.changed && !rewalked)
            break;
        rings = SimpleRings(rewalked ? std::move(*rewalked) : std::move(rings));
    }
    return rings;
}

// The pieces cut and settled together as AssemblePolygons settles them, as pieces with
// their chains; empty where they settle as they are.
std::optional<std::vector<Piece>> SettledPieces(std::span<const Piece> pieces)
{
    OriginRings rings = SettledRings(SimpleRings(pieces));
    const bool same =
        rings.rings.size() == pieces.size() &&
        std::equal(
            pieces.begin(), pieces.end(), rings.rings.begin(), [](const Piece& piece, const Ring& ring) {
                return std::equal(piece.ring.begin(), piece.ring.end(), ring.begin(), ring.end(), SamePoint);
            });
    if (same)
        return std::nullopt;
    // The noding moves points only onto other points of the pieces, and puts new ones
    // into their edges: a point keeps the source of the piece's point it stands at, and a
    // ring the chains of the pieces it runs through. A point of several pieces (where
    // they touch) tells only where nothing else does.
    struct Owner {
        PointSource source;
        std::size_t piece = 0;
        bool shared = false;
    };
    std::map<std::pair<double, double>, Owner> ownerAt;
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (std::size_t k = 0; k < pieces[p].ring.size(); ++k) {
            const Vector_2D& point = pieces[p].ring[k];
            const auto [at, fresh] =
                ownerAt.try_emplace({point.m_x, point.m_y}, Owner{pieces[p].sources[k], p});
            at->second.shared = at->second.shared || (!fresh && at->second.piece != p);
        }
    const bool counterClockwise = TwiceSignedArea(pieces.front().ring) > 0.0;
    const bool withOrigins = !pieces.front().edgeOrigins.empty();
    std::vector<Piece> cut;
    std::vector<std::uint8_t> runsThrough(pieces.size());
    for (std::size_t r = 0; r < rings.rings.size(); ++r) {
        Ring& ring = rings.rings[r];
        if ((TwiceSignedArea(ring) > 0.0) != counterClockwise)
            continue;
        Piece& part = cut.emplace_back();
        part.sources.reserve(ring.size());
        std::fill(runsThrough.begin(), runsThrough.end(), 0);
        bool throughOwn = false;
        for (const Vector_2D& point : ring) {
            const auto at = ownerAt.find({point.m_x, point.m_y});
            part.sources.push_back(at == ownerAt.end() ? PointSource{} : at->second.source);
            if (at != ownerAt.end() && !at->second.shared) {
                runsThrough[at->second.piece] = 1;
                throughOwn = true;
            }
        }
        if (!throughOwn)
            for (const Vector_2D& point : ring)
                if (const auto at = ownerAt.find({point.m_x, point.m_y}); at != ownerAt.end())
                    runsThrough[at->second.piece] = 1;
        for (std::size_t p = 0; p < pieces.size(); ++p)
            if (runsThrough[p])
                part.chains.insert(part.chains.end(), pieces[p].chains.begin(), pieces[p].chains.end());
        part.ring = std::move(ring);
        if (withOrigins)
            part.edgeOrigins = std::move(rings.origins[r]);
    }
    return cut;
}

}  // namespace

std::vector<Piece> CutPiece(const Piece& piece)
{
    return SettledPieces(std::span(&piece, 1)).value_or(std::vector<Piece>{piece});
}

std::vector<Piece> SettleNearPieces(std::vector<Piece> pieces)
{
    // Only pieces whose boxes come within the tolerance of another's can come within it
    // of each other, and most results have none.
    std::vector<RingBox> boxes;
    boxes.reserve(pieces.size());
    for (const Piece& piece : pieces)
        boxes.push_back(BoxOf(piece.ring));
    // Pieces that lie apart as the set check has parts lie stay as they were joined: the
    // noding would also make one the corners of two pieces that only come near each other.
    std::vector<std::uint8_t> near(pieces.size(), 0);
    bool apart = true;
    for (const auto& [k, l] : NearBoxPairs(boxes)) {
        near[k] = near[l] = 1;
        apart = apart && RingsApart(pieces[k].ring, pieces[l].ring);
    }
    if (apart)
        return pieces;
    const auto first = std::find(near.begin(), near.end(), std::uint8_t{1});
    std::vector<Piece> group;
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (near[k])
            group.push_back(pieces[k]);
    std::optional<std::vector<Piece>> settled = SettledPieces(group);
    if (!settled)
        return pieces;
    // The settled pieces take the place of the first of them.
    std::vector<Piece> result;
    result.reserve(pieces.size() - group.size() + settled->size());
    const auto at = static_cast<std::size_t>(first - near.begin());
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k == at)
            std::move(settled->begin(), settled->end(), std::back_inserter(result));
        if (!near[k])
            result.push_back(std::move(pieces[k]));
    }
    return result;
}

namespace {

// The settled rings as polygons, each hole in the smallest outer ring that holds it.
PolygonSet PolygonsOf(OriginRings rings, std::vector<PolygonOrigins>* edgeOrigins)
{
    // Each list is sized once: grown a ring at a time, they took several allocations each.
    PolygonSet polygons;
    std::vector<PolygonOrigins> origins;
    std::vector<double> areas;
    std::vector<RingBox> boxes;
    std::vector<std::size_t> holes;
    polygons.reserve(rings.rings.size());
    origins.reserve(rings.rings.size());
    areas.reserve(rings.rings.size());
    boxes.reserve(rings.rings.size());
    holes.reserve(rings.rings.size());
    for (std::size_t r = 0; r < rings.rings.size(); ++r) {
        Ring& ring = rings.rings[r];
        const double twice = TwiceSignedArea(ring);
        if (twice > 0.0) {
            boxes.push_back(BoxOf(ring));
            polygons.push_back({std::move(ring), {}});
            origins.push_back({std::move(rings.origins[r]), {}});
            areas.push_back(twice);
        } else {
            holes.push_back(r);
        }
    }
    // Only an outer ring whose box holds the hole's can hold the hole, and a result of
    // many parts has most of them far from it: the boxes tell before any point is read.
    for (const std::size_t h : holes) {
        Ring& hole = rings.rings[h];
        const RingBox box = BoxOf(hole);
        const double twiceHole = -TwiceSignedArea(hole);
        std::size_t best = polygons.size();
        for (std::size_t p = 0; p < polygons.size(); ++p)
            if ((best == polygons.size() || areas[p] < areas[best]) && areas[p] > twiceHole &&
                BoxWithin(box, boxes[p]) && Encloses(polygons[p].outer, hole))
                best = p;
        // A hole with no outer ring around it is what is left of a piece thinner than the
        // tolerance: it bounds nothing.
        if (best < polygons.size()) {
            polygons[best].holes.push_back(std::move(hole));
            origins[best].holes.push_back(std::move(rings.origins[h]));
        }
    }
    if (edgeOrigins)
        *edgeOrigins = std::move(origins);
    return polygons;
}

}  // namespace

PolygonSet AssemblePolygons(const std::vector<Piece>& pieces, std::vector<PolygonOrigins>* edgeOrigins)
{
    return PolygonsOf(SettledRings(SimpleRings(std::span(pieces))), edgeOrigins);
}

PolygonSet AssemblePolygons(std::vector<Piece>&& pieces, std::vector<PolygonOrigins>* edgeOrigins)
{
    return PolygonsOf(SettledRings(SimpleRings(std::move(pieces))), edgeOrigins);
}

}  // namespace clipora
