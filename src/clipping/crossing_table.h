#pragma once

#include <cstdint>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// One point of the arrangement of the two boundaries: a vertex of a or b, or a proper
// crossing of an edge of a with one of b. Points that the tolerance makes one are one
// node, held by index; both boundaries run through the same nodes.
struct Node {
    Vector_2D point;
    int vertexA = -1;  // the vertex of a it stands for, or -1
    int vertexB = -1;
};

// A node where a boundary passes it: on edge `edge` of that ring, at parameter t.
struct BoundaryPoint {
    std::uint32_t node = 0;
    std::uint32_t edge = 0;
    double t = 0.0;
};

// The arena of one clip: the nodes, and each boundary as the cyclic sequence of the
// nodes it passes, in ring order from its first point. Consecutive entries differ, and
// a boundary never folds back (X, Y, X) on itself. Released at once with the table.
struct CrossingTable {
    std::vector<Node> nodes;
    std::vector<BoundaryPoint> boundaryA;
    std::vector<BoundaryPoint> boundaryB;
    // Per node: whether both boundaries pass it.
    std::vector<std::uint8_t> onBoth;
};

// Decides once each pair of edges that come within TOLERANCE_2D of each other: a vertex
// within the tolerance of the other ring's edge (or vertex) lies on it, and edges that
// cross farther than the tolerance from every end meet at their computed crossing. A
// collinear overlap so gives its two ends. Nodes closer than the tolerance are merged.
CrossingTable BuildCrossingTable(const Ring& a, const Ring& b);

}  // namespace clipora
