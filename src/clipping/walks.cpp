#include "clipping/walks.h"

#include <utility>

namespace clipora {

namespace {

PointSource SourceOf(const Node& node) { return {node.vertexA, node.vertexB}; }

const std::vector<BoundaryPoint>& BoundaryOf(const CrossingTable& table, Input input)
{
    return input == Input::A ? table.boundaryA : table.boundaryB;
}

const std::vector<std::uint32_t>& RingStartsOf(const CrossingTable& table, Input input)
{
    return input == Input::A ? table.ringStartsA : table.ringStartsB;
}

// The ring's last chain, which ends at its first point, takes on its first chain, which
// starts there, and that chain's place: the run is collected from where it starts, and is
// numbered where the walk first keeps it. The last chain was made with room for both.
// Chains left empty (see MakeWalk) are only renumbered.
void JoinAcrossFirstPoint(std::size_t firstChain, std::size_t firstStretch, Walk& walk)
{
    Ring& head = walk.chains[firstChain];
    if (!head.empty()) {
        Ring& tail = walk.chains.back();
        tail.insert(tail.end(), head.begin() + 1, head.end());
        head = std::move(tail);
        std::vector<PointSource>& headSources = walk.chainSources[firstChain];
        std::vector<PointSource>& tailSources = walk.chainSources.back();
        tailSources.insert(tailSources.end(), headSources.begin() + 1, headSources.end());
        headSources = std::move(tailSources);
    }
    const int lastChain = static_cast<int>(walk.chains.size() - 1);
    for (std::size_t k = walk.stretches.size(); k-- > firstStretch && walk.stretches[k].chain == lastChain;)
        walk.stretches[k].chain = static_cast<int>(firstChain);
    walk.chains.pop_back();
    walk.chainSources.pop_back();
}

double EdgeLength(const Ring& ring, std::size_t edge)
{
    return Distance(ring[edge], ring[edge + 1 < ring.size() ? edge + 1 : 0]);
}

Vector_2D PointAlong(const Ring& ring, std::size_t edge, double t)
{
    const Vector_2D& from = ring[edge];
    return from + (ring[edge + 1 < ring.size() ? edge + 1 : 0] - from) * t;
}

}  // namespace

Walk MakeWalk(const CrossingTable& table, Input walked, const std::vector<StretchPlace>& places,
              const std::vector<Keep>& keeps, bool chainPoints)
{
    const std::vector<BoundaryPoint>& boundary = BoundaryOf(table, walked);
    const std::vector<std::uint32_t>& starts = RingStartsOf(table, walked);
    Walk walk;
    walk.stretches.reserve(boundary.size());
    walk.ringStarts.assign(starts.begin(), starts.end());
    std::vector<std::size_t> lengths;
    for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
        const std::size_t first = starts[r];
        const std::size_t last = starts[r + 1];
        const auto startsChain = [&](std::size_t k) { return k == first || keeps[k - 1] != keeps[k]; };
        // The chains' lengths first, so that each is made once at its size.
        lengths.clear();
        for (std::size_t k = first; k < last; ++k) {
            if (keeps[k] == Keep::Drop)
                continue;
            if (startsChain(k))
                lengths.push_back(1);
            ++lengths.back();
        }
        // The whole ring kept: its first point is held once.
        if (lengths.size() == 1 && lengths[0] == last - first + 1)
            lengths[0] = last - first;
        // A run that goes on across the ring's first point is one chain: the ring's last
        // run leads into its first, and takes it on (see JoinAcrossFirstPoint).
        const bool acrossFirstPoint =
            lengths.size() > 1 && keeps[first] != Keep::Drop && keeps[last - 1] == keeps[first];
        if (acrossFirstPoint)
            lengths.back() += lengths.front() - 1;
        const std::size_t base = walk.chains.size();
        walk.chains.resize(base + lengths.size());
        walk.chainSources.resize(base + lengths.size());
        std::size_t chain = base;
        bool anyChain = false;
        for (std::size_t k = first; k < last; ++k) {
            const Node& from = table.nodes[boundary[k].node];
            const Node& to = table.nodes[boundary[NextInRing(k, first, last)].node];
            WalkStretch stretch{from.point, to.point, places[k].location, -1, keeps[k], places[k].sameSide};
            if (keeps[k] != Keep::Drop) {
                if (startsChain(k)) {
                    chain = anyChain ? chain + 1 : base;
                    anyChain = true;
                }
                stretch.chain = static_cast<int>(chain);
            }
            if (keeps[k] != Keep::Drop && chainPoints) {
                if (startsChain(k)) {
                    walk.chains[chain].reserve(lengths[chain - base]);
                    walk.chainSources[chain].reserve(lengths[chain - base]);
                    walk.chains[chain].push_back(from.point);
                    walk.chainSources[chain].push_back(SourceOf(from));
                }
                if (walk.chains[chain].size() < lengths[chain - base]) {
                    walk.chains[chain].push_back(to.point);
                    walk.chainSources[chain].push_back(SourceOf(to));
                }
            }
            walk.stretches.push_back(stretch);
        }
        if (acrossFirstPoint)
            JoinAcrossFirstPoint(base, first, walk);
    }
    return walk;
}

void AddKept(const CrossingTable& table, Input walked, const Walk& walk, bool reversed,
             std::span<const Ring> rings, std::span<const EdgeOrigin> edgeOrigins,
             std::vector<KeptStretch>& kept)
{
    const std::vector<BoundaryPoint>& boundary = BoundaryOf(table, walked);
    const std::vector<std::uint32_t>& starts = RingStartsOf(table, walked);
    std::uint32_t firstEdge = 0;
    for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
        const auto lastEdge = static_cast<std::uint32_t>(firstEdge + rings[r].size() - 1);
        for (std::size_t k = starts[r]; k < starts[r + 1]; ++k) {
            const WalkStretch& stretch = walk.stretches[k];
            if (stretch.chain < 0)
                continue;
            const BoundaryPoint& end = boundary[NextInRing(k, starts[r], starts[r + 1])];
            const std::uint32_t from = boundary[k].node;
            const std::uint32_t to = end.node;
            const bool backwards = (stretch.keep == Keep::Backwards) != reversed;
            // A stretch runs along the edge its end lies on, or into where the end is a
            // vertex. Its start may be a point of the edge before, where the tolerance
            // made it one with the vertex between; and its end may be a point just past a
            // vertex, where the tolerance made a crossing one with it: of the two edges it
            // follows, it lies along the one it follows further.
            // Where the ring was cut at a node it passed twice, the stretch reaches its end
            // by the end's arriving pass.
            const BoundaryPoint& start = boundary[k];
            const std::uint32_t endEdge = end.arrivalEdge;
            const double endT = end.arrivalT;
            std::uint32_t edge = endT > 0.0 ? endEdge : (endEdge == firstEdge ? lastEdge : endEdge - 1);
            if (endT > 0.0 && start.edge != endEdge &&
                endT * EdgeLength(rings[r], endEdge - firstEdge) <
                    (1.0 - start.t) * EdgeLength(rings[r], start.edge - firstEdge))
                edge = start.edge;
            const EdgeOrigin origin =
                edgeOrigins.empty() ? EdgeOrigin{walked, 0, -1, edge, 1} : edgeOrigins[edge];
            std::optional<Vector_2D> exactStart;
            std::optional<Vector_2D> exactEnd;
            if (start.Cut())
                exactStart = PointAlong(rings[r], start.edge - firstEdge, start.t);
            if (end.Cut())
                exactEnd = PointAlong(rings[r], endEdge - firstEdge, endT);
            kept.push_back({backwards ? to : from,
                            backwards ? from : to,
                            {walked, static_cast<std::size_t>(stretch.chain)},
                            origin,
                            backwards ? exactEnd : exactStart,
                            backwards ? exactStart : exactEnd});
        }
        firstEdge = lastEdge + 1;
    }
}

}  // namespace clipora
