#include "clipping/join_pieces.h"

#include <cmath>
#include <numbers>
#include <span>

#include "clipping/clean_ring.h"
#include "clipping/overlay_assemble.h"
#include "clipping/piece_corners.h"
#include "geometry/ring_measures.h"
#include "geometry/ring_problem.h"

namespace clipora {

namespace {

bool SameChain(const ChainRef& l, const ChainRef& r) { return l.input == r.input && l.index == r.index; }

// Where the exact boundaries meet where stretch s leaves its node, and where it reaches
// the next.
Vector_2D ExactFrom(const KeptStretch& s, const std::vector<Node>& nodes)
{
    return s.exactFrom.value_or(nodes[s.from].exact);
}

Vector_2D ExactTo(const KeptStretch& s, const std::vector<Node>& nodes)
{
    return s.exactTo.value_or(nodes[s.to].exact);
}

// The inputs' own vertices, for the corners of pieces that the ring check refuses, and
// the way the pieces turn.
struct OwnVertices {
    RingVertices a;
    RingVertices b;
    bool counterClockwise = true;
};

// Whether a piece arriving along one stretch and leaving along the next passes their node
// where it stands for a vertex of each input, each boundary passing it once: each
// stretch ends there at its own input's vertex.
bool PassesOwnVertices(const KeptStretch& arriving, const KeptStretch& leaving, const Node& node)
{
    return arriving.to == leaving.from && node.vertexA >= 0 && node.vertexB >= 0 && !arriving.exactTo &&
           !leaving.exactFrom;
}

// The places of such a pass: where it turns from one input's boundary to the other's,
// the corner there (see CornerPlaces), each edge read from its input's ring in the way
// the piece runs along it; else the vertex of the input it runs along. A stretch both
// boundaries run along goes on along the boundary beside it: the piece turns where it
// leaves that. Between two such stretches the node, which lies between the two vertices,
// is its place.
std::vector<CornerPlace> OwnCorner(const KeptStretch& arriving, const KeptStretch& leaving, const Node& node,
                                   const OwnVertices& own)
{
    const auto ringOf = [&own](Input input) -> const RingVertices& {
        return input == Input::A ? own.a : own.b;
    };
    const auto vertexOf = [&node](Input input) { return input == Input::A ? node.vertexA : node.vertexB; };
    const auto sourceOf = [](Input input, int vertex) {
        return input == Input::A ? PointSource{vertex, -1} : PointSource{-1, vertex};
    };
    if (arriving.shared && leaving.shared && arriving.chain.input != leaving.chain.input)
        return {{node.point, {node.vertexA, node.vertexB}}};
    const Input pInput = arriving.shared ? leaving.chain.input : arriving.chain.input;
    const Input qInput = leaving.shared ? arriving.chain.input : leaving.chain.input;
    const RingVertices& pRing = ringOf(pInput);
    const int p = vertexOf(pInput);
    if (pInput == qInput)
        return {{pRing.At(p), sourceOf(pInput, p)}};
    const RingVertices& qRing = ringOf(qInput);
    const int q = vertexOf(qInput);
    const bool pForwards = !arriving.backwards;
    const bool qForwards = !leaving.backwards;
    return CornerPlaces({pRing.Beside(p, !pForwards), pRing.At(p)}, {pRing.At(p), pRing.Beside(p, pForwards)},
                        sourceOf(pInput, p), {qRing.Beside(q, !qForwards), qRing.At(q)},
                        {qRing.At(q), qRing.Beside(q, qForwards)}, sourceOf(qInput, q));
}

// One place of a piece drawn where the exact boundaries meet, with the edge from it to the
// next.
struct ExactPlace {
    CornerPlace place;
    EdgeOrigin origin;
};

// The piece of a trail drawn at the places where the exact boundaries meet (see
// Node::exact), each node's places in turn: where its ring passed the node twice, both
// passes'; with `own` given, where it passes a vertex of each input, the inputs' own
// places there (see PassesOwnVertices).
std::vector<std::vector<ExactPlace>> ExactPlaces(std::span<const std::uint32_t> trail,
                                                 const std::vector<KeptStretch>& stretches,
                                                 const std::vector<Node>& nodes, const Piece& piece,
                                                 const OwnVertices* own)
{
    std::vector<std::vector<ExactPlace>> places(trail.size());
    std::vector<std::uint8_t> ownCorner(trail.size(), 0);
    for (std::size_t k = 0; k < trail.size(); ++k) {
        const KeptStretch& arriving = stretches[trail[k > 0 ? k - 1 : trail.size() - 1]];
        const KeptStretch& leaving = stretches[trail[k]];
        const Node& node = nodes[leaving.from];
        if (own != nullptr && PassesOwnVertices(arriving, leaving, node)) {
            std::vector<CornerPlace> corner = OwnCorner(arriving, leaving, node, *own);
            ownCorner[k] = 1;
            // The corner's places all lie near both vertices: the short edge from the
            // first of several is named by the arriving stretch, each other by the
            // leaving one.
            for (std::size_t c = 0; c < corner.size(); ++c)
                places[k].push_back(
                    {corner[c], c + 1 < corner.size() && c == 0 ? arriving.origin : leaving.origin});
            continue;
        }
        const Vector_2D reached = ExactTo(arriving, nodes);
        const Vector_2D left = ExactFrom(leaving, nodes);
        // A trail that found no way on closes straight back to its start.
        if (arriving.to == leaving.from && (reached.m_x != left.m_x || reached.m_y != left.m_y))
            places[k].push_back({{reached, piece.sources[k]}, leaving.origin});
        places[k].push_back({{left, piece.sources[k]}, leaving.origin});
    }
    if (own == nullptr)
        return places;
    // Each own corner settled between its neighbours' places as drawn.
    std::vector<std::vector<ExactPlace>> settled = places;
    for (std::size_t k = 0; k < trail.size(); ++k) {
        if (!ownCorner[k] || places[k].size() < 2)
            continue;
        std::vector<CornerPlace> corner;
        for (const ExactPlace& place : places[k])
            corner.push_back(place.place);
        const Vector_2D& before = places[k > 0 ? k - 1 : trail.size() - 1].back().place.point;
        const Vector_2D& after = places[k + 1 < trail.size() ? k + 1 : 0].front().place.point;
        KeepOutermostOfClosePlaces(corner, before, after, own->counterClockwise);
        if (corner.size() == 1)
            settled[k] = {{corner.front(), places[k].back().origin}};
    }
    return settled;
}

// The piece of a closed trail of kept stretches, unless it is a sliver thinner than the
// tolerance; one going out alone is made to pass the ring check.
void AddPiece(std::span<const std::uint32_t> trail, const std::vector<KeptStretch>& stretches,
              const std::vector<Node>& nodes, PiecesGo go, const OwnVertices& own, std::vector<Piece>& pieces)
{
    // The piece's lists are made at their size in the piece itself: a piece is made for
    // every few crossings, and each list grown or copied on the way cost an allocation.
    Piece piece;
    std::vector<ChainRef>& chains = piece.chains;
    const auto startsChain = [&](std::size_t k) {
        return k == 0 || !SameChain(stretches[trail[k - 1]].chain, stretches[trail[k]].chain);
    };
    std::size_t chainCount = 0;
    for (std::size_t k = 0; k < trail.size(); ++k)
        chainCount += startsChain(k) ? 1 : 0;
    chains.reserve(chainCount);
    for (std::size_t k = 0; k < trail.size(); ++k)
        if (startsChain(k))
            chains.push_back(stretches[trail[k]].chain);
    // Started inside a chain that runs across its ring's first point, the piece comes
    // back along the same chain: it is named once.
    if (chains.size() > 1 && SameChain(chains.back(), chains.front()))
        chains.pop_back();
    piece.ring.reserve(trail.size());
    piece.sources.reserve(trail.size());
    piece.edgeOrigins.reserve(trail.size());
    bool passesOwnVertices = false;
    for (std::size_t k = 0; k < trail.size(); ++k) {
        const KeptStretch& leaving = stretches[trail[k]];
        const Node& node = nodes[leaving.from];
        piece.ring.push_back(node.point);
        piece.sources.push_back({node.vertexA, node.vertexB});
        piece.edgeOrigins.push_back(leaving.origin);
        passesOwnVertices =
            passesOwnVertices ||
            PassesOwnVertices(stretches[trail[k > 0 ? k - 1 : trail.size() - 1]], leaving, node);
    }
    // Between an edge and the other ring's vertices beside it, within the tolerance,
    // the piece at its points is narrower than the exact one, and may come within the
    // tolerance of itself there. Where it is wide enough at the places where the
    // boundaries meet, it runs along the edges themselves, and through both places of
    // a node its ring passed twice; elsewhere it keeps its points. A node that stands for
    // a vertex of each input lies halfway between them, and can narrow it so too: a piece
    // the ring check refuses passes such a node at the inputs' own places.
    // The assembly cuts a piece that comes within the tolerance of itself; one going out
    // alone is cut here.
    const bool alone = go == PiecesGo::OutAlone;
    const bool thin = ThinnerThanTolerance(piece.ring);
    bool refused =
        !thin && (alone || (passesOwnVertices && !own.a.Empty())) && RingProblem(piece.ring).has_value();
    if (thin || refused) {
        Piece exact;
        exact.ring.reserve(trail.size() + 1);
        for (const std::vector<ExactPlace>& corner :
             ExactPlaces(trail, stretches, nodes, piece, refused && !own.a.Empty() ? &own : nullptr))
            for (const ExactPlace& place : corner) {
                exact.ring.push_back(place.place.point);
                exact.sources.push_back(place.place.source);
                exact.edgeOrigins.push_back(place.origin);
            }
        const bool exactThin = ThinnerThanTolerance(exact.ring);
        if (thin && exactThin)
            return;
        if (thin) {
            piece.ring = std::move(exact.ring);
            piece.sources = std::move(exact.sources);
            piece.edgeOrigins = std::move(exact.edgeOrigins);
            refused = alone && RingProblem(piece.ring).has_value();
        } else if (!exactThin) {
            // Places closer than the tolerance are one point to the ring check; drawn
            // apart, the ring may cross itself between them.
            const std::vector<std::size_t> kept = KeptPoints(exact.ring);
            Ring cleaned = PointsAt(exact.ring, kept);
            if (cleaned.size() >= 3 && !RingProblem(cleaned)) {
                piece.ring = std::move(cleaned);
                piece.sources.clear();
                piece.edgeOrigins.clear();
                for (const std::size_t k : kept) {
                    piece.sources.push_back(exact.sources[k]);
                    piece.edgeOrigins.push_back(exact.edgeOrigins[k]);
                }
                refused = false;
            }
        }
    }
    if (refused && alone) {
        for (Piece& part : CutPiece(piece))
            pieces.push_back(std::move(part));
        return;
    }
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
                              bool counterClockwise, PiecesGo go, std::span<const Ring> a,
                              std::span<const Ring> b)
{
    const OwnVertices own{RingVertices(a), RingVertices(b), counterClockwise};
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
    // One piece's stretches as it grows; where each node lies in it, or -1.
    std::vector<std::uint32_t> trail;
    std::vector<int> placeInTrail(nodes.size(), -1);
    trail.reserve(stretches.size());
    // The loop of the trail from entry `first` on, as a piece, unless it encloses
    // nothing or is a sliver; the trail keeps what comes before it.
    const auto cutOff = [&](std::size_t first) {
        const std::span<const std::uint32_t> loop(trail.data() + first, trail.size() - first);
        for (const std::uint32_t k : loop)
            placeInTrail[stretches[k].from] = -1;
        if (loop.size() >= 3)
            AddPiece(loop, stretches, nodes, go, own, pieces);
        trail.resize(first);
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
            trail.push_back(current);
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
