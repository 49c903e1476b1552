#pragma once

#include <span>
#include <vector>

#include "clipping/clip_core.h"
#include "clipping/crossing_table.h"
#include "clipping/join_pieces.h"
#include "clipping/stretch_locations.h"

namespace clipora {

// One input's walk: its stretches ring after ring with their places and what the result
// does with each, and the maximal runs of stretches kept the same way as chains. A run
// that goes on across its ring's first point is one chain, from where it starts before
// that point, numbered where the walk first keeps it. Without `chainPoints` the chains
// are numbered and left empty, their points and sources unread, and so are the ends of
// the stretches: such a walk only tells which chain each kept stretch goes into.
Walk MakeWalk(const CrossingTable& table, Input walked, const std::vector<StretchPlace>& places,
              const std::vector<Keep>& keeps, bool chainPoints = true);

// The kept stretches of one walk as the result runs along them: backwards where the walk
// keeps them so, and all turned where `reversed`. Each names the given edge it lies along
// from `edgeOrigins`, one for each edge of the walked `rings` as the table numbers them;
// with none given, the walked ring's own edge.
void AddKept(const CrossingTable& table, Input walked, const Walk& walk, bool reversed,
             std::span<const Ring> rings, std::span<const EdgeOrigin> edgeOrigins,
             std::vector<KeptStretch>& kept);

}  // namespace clipora
