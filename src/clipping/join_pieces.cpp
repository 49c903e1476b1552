#include "clipping/join_pieces.h"

#include <cmath>
#include <numbers>
#include <span>

#include "geometry/ring_measures.h"

namespace clipora {

namespace {

bool SameChain(const ChainRef& l, const ChainRef& r) { return l.input == r.input && l.index == r.index; }

// The piece of a closed trail of nodes, with the chain and the origin of the stretch
// leaving each node, unless it is a sliver thinner than the tolerance.
void AddPiece(std::span<const std::uint32_t> trail, std::span<const ChainRef> trailChains,
              std::span<const EdgeOrigin> origins, const std::vector<Node>& nodes, std::vector<Piece>& pieces)
{
    Piece piece;
    for (const ChainRef& chain : trailChains)
        if (piece.chains.empty() || !SameChain(piece.chains.back(), chain))
            piece.chains.push_back(chain);
    // Started inside a chain that runs across its ring's first point, the piece comes
    // back along the same chain: it is named once.
    if (piece.chains.size() > 1 && SameChain(piece.chains.back(), piece.chains.front()))
        piece.chains.pop_back();
    piece.ring.reserve(trail.size());
    piece.sources.reserve(trail.size());
    for (const std::uint32_t node : trail) {
        piece.ring.push_back(nodes[node].point);
        piece.sources.push_back({nodes[node].vertexA, nodes[node].vertexB});
    }
    if (ThinnerThanTolerance(piece.ring)) {
        // Between an edge and the other ring's vertices beside it, within the
        // tolerance, the piece at its points is narrower than the exact one. Where it
        // is wide enough at the places where the boundaries meet (see Node::exact), it
        // runs along the edge itself; elsewhere it keeps its points.
        Ring exact;
        exact.reserve(trail.size());
        for (const std::uint32_t node : trail)
            exact.push_back(nodes[node].exact);
        if (ThinnerThanTolerance(exact))
            return;
        piece.ring = std::move(exact);
    }
    piece.edgeOrigins.assign(origins.begin(), origins.end());
    pieces.push_back(std::move(piece));
}

}  // namespace

double SweepFromBack(const Vector_2D& back, const Vector_2D& d, bool counterClockwise)
{
    double angle = counterClockwise ? std::atan2(Cross(d, back), Dot(d, back))
                                    : std::atan2(Cross(back, d), Dot(back, d));
    if (angle <= 0.0)
        angle += 2.0 * std::numbers::pi;
    return angle;
}

std::vector<Piece> JoinPieces(const std::vector<KeptStretch>& stretches, const std::vector<Node>& nodes,
                              bool counterClockwise)
{
    const auto points = [&nodes](std::uint32_t node) -> const Vector_2D& { return nodes[node].point; };
    // The stretches leaving each node, in the order given. Each node's count summed up
    // is where its range ends; filled from the back, the ends come down to the starts,
    // with no second array of places.
    std::vector<std::uint32_t> firstOut(nodes.size() + 1, 0);
    for (const KeptStretch& s : stretches)
        ++firstOut[s.from];
    for (std::size_t k = 1; k < firstOut.size(); ++k)
        firstOut[k] += firstOut[k - 1];
    std::vector<std::uint32_t> out(stretches.size());
    for (auto k = static_cast<std::uint32_t>(stretches.size()); k-- > 0;)
        out[--firstOut[stretches[k].from]] = k;
    std::vector<std::uint8_t> used(stretches.size(), 0);

    // The unused stretch that goes on from node `at`, having come along `arrived`.
    const auto next = [&](std::uint32_t at, std::uint32_t arrived) -> int {
        int best = -1;
        double bestTurn = 0.0;
        const Vector_2D back = points(stretches[arrived].from) - points(at);
        for (std::uint32_t k = firstOut[at]; k < firstOut[at + 1]; ++k) {
            const std::uint32_t candidate = out[k];
            if (used[candidate])
                continue;
            // Most nodes are left by one stretch: no turn to weigh.
            if (firstOut[at + 1] - firstOut[at] == 1)
                return static_cast<int>(candidate);
            const double turn =
                SweepFromBack(back, points(stretches[candidate].to) - points(at), counterClockwise);
            if (best < 0 || turn < bestTurn) {
                best = static_cast<int>(candidate);
                bestTurn = turn;
            }
        }
        return best;
    };

    std::vector<Piece> pieces;
    // One piece's nodes, with the chain and the origin of the stretch leaving each, as it
    // grows; where each node lies in it, or -1.
    std::vector<std::uint32_t> trail;
    std::vector<ChainRef> trailChains;
    std::vector<EdgeOrigin> origins;
    std::vector<int> placeInTrail(nodes.size(), -1);
    trail.reserve(stretches.size());
    origins.reserve(stretches.size());
    trailChains.reserve(stretches.size());
    // The loop of the trail from entry `first` on, as a piece, unless it encloses
    // nothing or is a sliver; the trail keeps what comes before it.
    const auto cutOff = [&](std::size_t first) {
        const std::span<const std::uint32_t> loop(trail.data() + first, trail.size() - first);
        for (const std::uint32_t node : loop)
            placeInTrail[node] = -1;
        if (loop.size() >= 3)
            AddPiece(loop, std::span(trailChains).subspan(first), std::span(origins).subspan(first), nodes,
                     pieces);
        trail.resize(first);
        trailChains.resize(first);
        origins.resize(first);
    };
    for (std::uint32_t start = 0; start < stretches.size(); ++start) {
        if (used[start])
            continue;
        std::uint32_t current = start;
        for (;;) {
            used[current] = 1;
            const KeptStretch& s = stretches[current];
            // Back at a node it has passed, away from its start (pieces touching there):
            // the loop since then is a piece of its own.
            if (placeInTrail[s.from] > 0)
                cutOff(static_cast<std::size_t>(placeInTrail[s.from]));
            placeInTrail[s.from] = static_cast<int>(trail.size());
            trail.push_back(s.from);
            trailChains.push_back(s.chain);
            origins.push_back(s.origin);
            if (s.to == stretches[start].from)
                break;
            const int following = next(s.to, current);
            if (following < 0)
                break;
            current = static_cast<std::uint32_t>(following);
        }
        cutOff(0);
    }
    return pieces;
}

}  // namespace clipora
