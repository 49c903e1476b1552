#include "clipping/walks.h"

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

// A run of kept stretches within one ring: `count` stretches from stretch `first` on.
struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
};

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
    // A kept stretch starts a run at its ring's first point or after one kept otherwise.
    const auto startsRun = [&keeps](std::size_t k, std::size_t first) {
        return keeps[k] != Keep::Drop && (k == first || keeps[k - 1] != keeps[k]);
    };
    // The lists are made once at their size: a chain holds at most one point more than
    // its stretches.
    std::size_t keptCount = 0;
    std::size_t runCount = 0;
    for (std::size_t r = 0; r + 1 < starts.size(); ++r)
        for (std::size_t k = starts[r]; k < starts[r + 1]; ++k) {
            keptCount += keeps[k] != Keep::Drop ? 1 : 0;
            runCount += startsRun(k, starts[r]) ? 1 : 0;
        }
    if (chainPoints) {
        walk.chainPoints.reserve(keptCount + runCount);
        walk.chainSources.reserve(keptCount + runCount);
    }
    walk.chainStarts.reserve(runCount + 1);
    std::vector<Run> runs;
    runs.reserve(runCount);
    for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
        const std::size_t first = starts[r];
        const std::size_t last = starts[r + 1];
        runs.clear();
        for (std::size_t k = first; k < last; ++k) {
            if (startsRun(k, first))
                runs.push_back({k, 0});
            if (keeps[k] != Keep::Drop)
                ++runs.back().count;
        }
        // A run that goes on across the ring's first point is one chain: the ring's last
        // run leads into its first, and the chain is numbered where the first one is.
        const bool acrossFirstPoint = runs.size() > 1 && runs.front().first == first &&
                                      runs.back().first + runs.back().count == last &&
                                      keeps[first] == keeps[last - 1];
        const std::size_t base = walk.ChainCount();
        const auto chainOf = [&](std::size_t run) {
            return base + (acrossFirstPoint && run + 1 == runs.size() ? 0 : run);
        };
        std::size_t run = 0;
        for (std::size_t k = first; k < last; ++k) {
            WalkStretch stretch{{}, {}, places[k].location, -1, keeps[k], places[k].sameSide};
            if (chainPoints) {
                stretch.from = table.nodes[boundary[k].node].point;
                stretch.to = table.nodes[boundary[NextInRing(k, first, last)].node].point;
            }
            if (keeps[k] != Keep::Drop) {
                if (k >= runs[run].first + runs[run].count)
                    ++run;
                stretch.chain = static_cast<int>(chainOf(run));
            }
            walk.stretches.push_back(stretch);
        }
        // The points of each run from its first stretch's start to its last one's end;
        // the whole ring kept holds its first point once.
        const auto addPoints = [&](const Run& kept, bool skipFirst) {
            const std::size_t points = kept.count == last - first ? kept.count : kept.count + 1;
            std::size_t k = kept.first;
            for (std::size_t i = 0; i < points; ++i, k = NextInRing(k, first, last)) {
                if (i == 0 && skipFirst)
                    continue;
                const Node& node = table.nodes[boundary[k].node];
                walk.chainPoints.push_back(node.point);
                walk.chainSources.push_back(SourceOf(node));
            }
        };
        for (std::size_t c = 0; c + (acrossFirstPoint ? 1 : 0) < runs.size(); ++c) {
            if (chainPoints && c == 0 && acrossFirstPoint)
                addPoints(runs.back(), false);
            if (chainPoints)
                addPoints(runs[c], c == 0 && acrossFirstPoint);
            walk.chainStarts.push_back(walk.chainPoints.size());
        }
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
                            backwards ? exactStart : exactEnd,
                            backwards,
                            stretch.location == Location::Shared});
        }
        firstEdge = lastEdge + 1;
    }
}

}  // namespace clipora
