#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "clipping/clip_core.h"
#include "clipping/crossing_table.h"

namespace clipora {

// A kept stretch as the result runs along it: from node to node, in the result's
// turning sense, with the chain it came from.
struct KeptStretch {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    ChainRef chain;
    EdgeOrigin origin;
    // Where the exact boundaries meet at each end (see Node::exact), for this pass of the
    // node alone: at a node its ring passes twice, once on each of two edges, where the
    // stretch leaves or reaches the node is its own place on its own edge. Empty where it
    // is the node's.
    std::optional<Vector_2D> exactFrom;
    std::optional<Vector_2D> exactTo;
    // Whether the result runs along it against its ring's order.
    bool backwards = false;
    // Whether the other input's boundary runs along it too.
    bool shared = false;
};

// How far round from the way back the direction d lies, sweeping against the turning
// sense, in (0, 2 pi]: the smallest is the sharpest turn towards the interior. Where
// several ways leave a node, the one it picks keeps touching rings apart.
double SweepFromBack(const Vector_2D& back, const Vector_2D& d, bool counterClockwise);

// Where the joined pieces go: into the overlay's assembly, which settles the places where
// they come within the tolerance of each other or of themselves, or out one by one as
// ClipRings gives them, each of which must then pass the ring check (RingProblem) alone.
enum class PiecesGo { ToAssembly, OutAlone };

// Links the kept stretches at their nodes, by identity, into closed pieces, each stretch
// once, starting from the stretches in the order given. Where several stretches leave a
// node (pieces touching there) the one turning farthest towards the interior goes on,
// so touching pieces stay apart whatever the order; where the turns still take a piece
// back to a node it has passed, the loop since then is a piece of its own, so that each
// passes each node once. Pieces of fewer than three nodes enclose nothing and are left
// out, and so are slivers thinner than the tolerance.
// A piece going out alone that the ring check refuses runs through the places where the
// boundaries meet (see Node::exact) where it passes there, and is otherwise cut as the
// assembly cuts it (see CutPiece). Where a piece the ring check refuses passes a node
// that stands for a vertex of each input, it passes there at the inputs' own vertices,
// and where it turns from one input's boundary to the other's, at the corner their edges
// make (see CornerPlaces), read from a's and b's rings; none given, it keeps the node.
// A piece going to the assembly is redrawn so only where that makes it pass.
std::vector<Piece> JoinPieces(const std::vector<KeptStretch>& stretches, const std::vector<Node>& nodes,
                              bool counterClockwise, PiecesGo go = PiecesGo::ToAssembly,
                              std::span<const Ring> a = {}, std::span<const Ring> b = {});

}  // namespace clipora
