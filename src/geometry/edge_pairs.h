#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// Two edges by index (edge i of a ring runs from point i to point i + 1, the last back
// to point 0).
using EdgePair = std::pair<std::uint32_t, std::uint32_t>;

// Every pair of an edge of a and an edge of b (first and second) whose boxes come within
// `reach` of each other, and a few that come a rounding closer, found through the rings'
// monotone sections (see MonotoneSection): boxes of sections first, then the edges of
// two sections that meet by a merge along x. In no particular order.
std::vector<EdgePair> NearEdgePairs(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b,
                                    double reach);

// The same into `pairs`, emptied first: a caller asking for those of many pairs of small
// rings keeps one list for them all.
void NearEdgePairs(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b, double reach,
                   std::vector<EdgePair>& pairs);

// The same for inputs of several rings, their edges numbered through all of them in order:
// ring 0's first, then ring 1's.
std::vector<EdgePair> NearEdgePairs(std::span<const std::vector<Vector_2D>> ringsA,
                                    std::span<const std::vector<Vector_2D>> ringsB, double reach);

// The same pairs, handed to visit a batch at a time as they are found: rings whose boxes
// meet nearly everywhere (spikes) have a number of pairs that grows with the square of
// their size, too many to hold at once.
void VisitNearEdgePairs(std::span<const std::vector<Vector_2D>> ringsA,
                        std::span<const std::vector<Vector_2D>> ringsB, double reach,
                        const std::function<void(std::span<const EdgePair>)>& visit);

// The same for the edges of one ring among themselves, each pair once as (i, j), i < j,
// handed on a batch at a time.
void VisitNearEdgePairs(const std::vector<Vector_2D>& ring, double reach,
                        const std::function<void(std::span<const EdgePair>)>& visit);

// The same but for the pairs of neighbours, edges i and i + 1 and the last and the first,
// which share an end: for a caller that tests each of those in turn.
void VisitNearEdgePairsApart(const std::vector<Vector_2D>& ring, double reach,
                             const std::function<void(std::span<const EdgePair>)>& visit);

// The same for the edges of several rings among themselves, numbered through all of
// them: each pair of edges, of one ring or of two, once. Where many rings stand side by
// side the pairs come band by band across y, not in the sweep's order.
void VisitNearEdgePairs(std::span<const std::vector<Vector_2D>> rings, double reach,
                        const std::function<void(std::span<const EdgePair>)>& visit);

}  // namespace clipora
