#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// What keeps a closed ring of points from being a simple polygon, in one line for the
// user ("vertex 5: not a number", "edges 2 and 7 cross"), or nothing when it is simple.
// A vertex must first be a coordinate (see PointProblem): finite and within
// LARGEST_COORDINATE, where the tolerance can be resolved.
// Consecutive points closer than TOLERANCE_2D count as one; vertices and edges are
// numbered from 1 as the user sees them. Edges that only come within TOLERANCE_2D of
// each other count as touching, which a simple ring never does.
std::optional<std::string> RingProblem(const std::vector<Vector_2D>& ring);

// RingProblem's line with what it names: the edges at fault, by their index from 0 in the
// ring as given (edge i runs from vertex i to the next), for a drawing to mark them. A
// vertex that is no coordinate names its two edges; fewer than three distinct vertices and
// zero area name none.
struct RingFault {
    std::string text;
    std::vector<std::size_t> edges;
};
std::optional<RingFault> RingFaultOf(const std::vector<Vector_2D>& ring);

// Whether the edges p-q and q-s, neighbours at q, fold back onto each other: the far end
// of one lies within TOLERANCE_2D of the other.
bool FoldsBack(const Vector_2D& p, const Vector_2D& q, const Vector_2D& s);

}  // namespace clipora
