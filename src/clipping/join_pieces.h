#pragma once

#include <cstdint>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// A kept stretch as the result runs along it: from node to node, in the result's
// turning sense, with the chain it came from.
struct KeptStretch {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    ChainRef chain;
};

// A closed piece as the nodes it passes, and the chains it was joined from.
struct NodePiece {
    std::vector<std::uint32_t> nodes;
    std::vector<ChainRef> chains;
};

// Links the kept stretches at their nodes, by identity, into closed pieces, each stretch
// once, starting from the stretches in the order given. Where several stretches leave a
// node (pieces touching there) the one turning farthest towards the interior goes on,
// so touching pieces stay apart whatever the order. Pieces of fewer than three nodes
// enclose nothing and are left out.
std::vector<NodePiece> JoinPieces(const std::vector<KeptStretch>& stretches,
                                  const std::vector<Vector_2D>& points, bool counterClockwise);

}  // namespace clipora
