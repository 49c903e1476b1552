#include <stdexcept>
#include <string>
#include <utility>

#include "clipping/clean_ring.h"
#include "clipping/clip_core.h"
#include "clipping/crossing_table.h"
#include "clipping/join_pieces.h"
#include "clipping/stretch_locations.h"
#include "geometry/ring_measures.h"
#include "geometry/ring_problem.h"

namespace clipora {

namespace {

void ThrowOnProblem(const Ring& ring, const char* name)
{
    if (const auto problem = RingProblem(ring))
        throw std::invalid_argument(std::string(name) + ": " + *problem);
}

// Thinner than the tolerance everywhere: the cleaning leaves a segment.
void ThrowOnSegment(const Ring& cleaned, const char* name)
{
    if (cleaned.size() < 3)
        throw std::invalid_argument(std::string(name) + ": zero area");
}

// The ring cleaned, or std::invalid_argument naming it and what keeps it from being simple.
Ring CheckedRing(const Ring& ring, const char* name)
{
    ThrowOnProblem(ring, name);
    Ring cleaned = CleanRing(ring);
    ThrowOnSegment(cleaned, name);
    return cleaned;
}

PointSource SourceOf(const Node& node) { return {node.vertexA, node.vertexB}; }

// One boundary's walk: its stretches in ring order with their places, and the maximal
// runs of kept stretches as chains. A run does not go on across the ring's first point,
// unless it is the whole ring.
Walk MakeWalk(const std::vector<BoundaryPoint>& boundary, const std::vector<StretchPlace>& places,
              const std::vector<Node>& nodes, Input walked)
{
    Walk walk;
    const std::size_t n = boundary.size();
    walk.stretches.reserve(n);
    // The chains' lengths first, so that each is made once at its size.
    std::vector<std::size_t> lengths;
    for (std::size_t k = 0; k < n; ++k) {
        if (!IntersectionKeeps(walked, places[k]))
            continue;
        if (k == 0 || !IntersectionKeeps(walked, places[k - 1]))
            lengths.push_back(1);
        ++lengths.back();
    }
    // The whole ring kept: its first point is held once.
    if (lengths.size() == 1 && lengths[0] == n + 1)
        lengths[0] = n;
    walk.chains.resize(lengths.size());
    walk.chainSources.resize(lengths.size());
    int chain = -1;
    for (std::size_t k = 0; k < n; ++k) {
        const Node& from = nodes[boundary[k].node];
        const Node& to = nodes[boundary[k + 1 < n ? k + 1 : 0].node];
        WalkStretch stretch{from.point, to.point, places[k].location, -1};
        if (IntersectionKeeps(walked, places[k])) {
            if (k == 0 || walk.stretches.back().chain < 0) {
                ++chain;
                const auto c = static_cast<std::size_t>(chain);
                walk.chains[c].reserve(lengths[c]);
                walk.chainSources[c].reserve(lengths[c]);
                walk.chains[c].push_back(from.point);
                walk.chainSources[c].push_back(SourceOf(from));
            }
            const auto c = static_cast<std::size_t>(chain);
            if (walk.chains[c].size() < lengths[c]) {
                walk.chains[c].push_back(to.point);
                walk.chainSources[c].push_back(SourceOf(to));
            }
            stretch.chain = chain;
        }
        walk.stretches.push_back(stretch);
    }
    return walk;
}

// The kept stretches of one walk, in the result's turning sense.
void AddKept(const std::vector<BoundaryPoint>& boundary, const Walk& walk, Input walked, bool reversed,
             std::vector<KeptStretch>& kept)
{
    const std::size_t n = boundary.size();
    for (std::size_t k = 0; k < n; ++k) {
        const int chain = walk.stretches[k].chain;
        if (chain < 0)
            continue;
        const std::uint32_t from = boundary[k].node;
        const std::uint32_t to = boundary[k + 1 < n ? k + 1 : 0].node;
        kept.push_back(
            {reversed ? to : from, reversed ? from : to, {walked, static_cast<std::size_t>(chain)}});
    }
}

bool InOrOn(Location location) { return location != Location::Outside; }

// The points where both boundaries pass, numbered along a's.
std::vector<Crossing> MakeCrossings(const CrossingTable& table, const std::vector<StretchPlace>& placesA)
{
    std::vector<int> onB(table.nodes.size(), -1);
    for (std::size_t k = table.boundaryB.size(); k-- > 0;)
        onB[table.boundaryB[k].node] = static_cast<int>(k);
    std::vector<Crossing> crossings;
    crossings.reserve(table.boundaryB.size());
    const std::size_t n = table.boundaryA.size();
    for (std::size_t k = 0; k < n; ++k) {
        const BoundaryPoint& point = table.boundaryA[k];
        if (!table.onBoth[point.node])
            continue;
        const Node& node = table.nodes[point.node];
        const BoundaryPoint& pointB = table.boundaryB[static_cast<std::size_t>(onB[point.node])];
        const StretchPlace& before = placesA[(k + n - 1) % n];
        const StretchPlace& after = placesA[k];
        Crossing crossing{node.point, point.edge,           pointB.edge,        point.t,
                          pointB.t,   CrossingKind::Proper, Transition::Touches};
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

// The clip of result.ringA and result.ringB, both checked and cleaned.
void ClipChecked(ClipResult& result)
{
    const double turningA = TwiceSignedArea(result.ringA);
    const double turningB = TwiceSignedArea(result.ringB);

    const CrossingTable table = BuildCrossingTable(result.ringA, result.ringB);
    const std::vector<StretchPlace> placesA =
        LocateStretches(table, Input::A, result.ringB, turningA, turningB);
    const std::vector<StretchPlace> placesB =
        LocateStretches(table, Input::B, result.ringA, turningB, turningA);
    result.walkOfA = MakeWalk(table.boundaryA, placesA, table.nodes, Input::A);
    result.walkOfB = MakeWalk(table.boundaryB, placesB, table.nodes, Input::B);
    result.crossings = MakeCrossings(table, placesA);

    // The pieces run the way a does; b's stretches are turned to match where b turns
    // the other way.
    std::vector<KeptStretch> kept;
    kept.reserve(table.boundaryA.size() + table.boundaryB.size());
    AddKept(table.boundaryA, result.walkOfA, Input::A, false, kept);
    AddKept(table.boundaryB, result.walkOfB, Input::B, (turningA > 0.0) != (turningB > 0.0), kept);
    result.pieces = JoinPieces(kept, table.nodes, turningA > 0.0);
}

}  // namespace

ClipResult ClipRings(const Ring& a, const Ring& b)
{
    ClipResult result;
    result.ringA = CheckedRing(a, "ring a");
    result.ringB = CheckedRing(b, "ring b");
    ClipChecked(result);
    return result;
}

ClipResult ClipCleanRings(Ring a, Ring b)
{
    ThrowOnProblem(a, "ring a");
    ThrowOnSegment(a, "ring a");
    ThrowOnProblem(b, "ring b");
    ThrowOnSegment(b, "ring b");
    ClipResult result;
    result.ringA = std::move(a);
    result.ringB = std::move(b);
    ClipChecked(result);
    return result;
}

}  // namespace clipora
