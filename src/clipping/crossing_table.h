#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// One point of the arrangement of the two boundaries: a vertex of a or b, or a proper
// crossing of an edge of a with one of b. Points that the tolerance makes one are one
// node, held by index; both boundaries run through the same nodes. An input of several
// rings numbers its vertices and edges through all of them: ring 0's first, then ring 1's.
struct Node {
    Vector_2D point;
    int vertexA = -1;  // the vertex of a it stands for, or -1
    int vertexB = -1;
    // Where the exact boundaries meet there: for a vertex that lies on the other input's
    // edge within the tolerance, and stands for nothing else, its nearest point of that
    // edge, else the point. A piece that only these places make wide enough for the
    // tolerance has its corners there (see JoinPieces); the walks, the places of the
    // stretches and every other piece keep to the points.
    Vector_2D exact;
};

// A node where a boundary passes it: on edge `edge` of that ring, at parameter t, where
// the ring leaves it, and on edge arrivalEdge at arrivalT, where the ring arrives. The two
// differ where the ring passed the node more than once, and what lay between went: a loop
// or a fold cut off (see PassEachNodeOnce), or an edge between two vertices of the ring
// that are both this node.
struct BoundaryPoint {
    std::uint32_t node = 0;
    std::uint32_t edge = 0;
    double t = 0.0;
    std::uint32_t arrivalEdge = 0;
    double arrivalT = 0.0;

    // Whether the ring arrives and leaves on different edges: at two places of the ring.
    // Marks on one edge that are one node are one place of it.
    bool Cut() const { return arrivalEdge != edge; }
};

// The arena of one clip: the nodes, and each ring of each input as the cyclic sequence
// of the nodes it passes, in ring order from its first point. Consecutive entries differ,
// and a ring never folds back (X, Y, X) on itself. Released at once with the table.
struct CrossingTable {
    std::vector<Node> nodes;
    // The rings of a one after another: ring r's sequence is the entries from
    // ringStartsA[r] up to ringStartsA[r + 1].
    std::vector<BoundaryPoint> boundaryA;
    std::vector<BoundaryPoint> boundaryB;
    std::vector<std::uint32_t> ringStartsA;
    std::vector<std::uint32_t> ringStartsB;
    // Per node: whether both boundaries pass it.
    std::vector<std::uint8_t> onBoth;
};

// The entry after entry k of a ring's cyclic sequence [first, last), and the one before.
inline std::size_t NextInRing(std::size_t k, std::size_t first, std::size_t last)
{
    return k + 1 < last ? k + 1 : first;
}
inline std::size_t PrevInRing(std::size_t k, std::size_t first, std::size_t last)
{
    return k > first ? k - 1 : last - 1;
}

// Decides once each pair of edges that come within TOLERANCE_2D of each other: a vertex
// within the tolerance of the other ring's edge (or vertex) lies on it, and edges that
// cross farther than the tolerance from every end meet at their computed crossing. A
// collinear overlap so gives its two ends. Nodes closer than the tolerance are merged.
// The rings of one input meet one another at most at points: a vertex of one ring on
// another ring is a node of both.
CrossingTable BuildCrossingTable(std::span<const Ring> a, std::span<const Ring> b);

inline CrossingTable BuildCrossingTable(const Ring& a, const Ring& b)
{
    return BuildCrossingTable(std::span(&a, 1), std::span(&b, 1));
}

}  // namespace clipora
