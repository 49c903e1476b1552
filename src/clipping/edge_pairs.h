#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// An edge of a and an edge of b, by index (edge i runs from point i to point i + 1).
using EdgePair = std::pair<std::uint32_t, std::uint32_t>;

// Every pair of an edge of a and an edge of b whose boxes come within `reach` of each
// other (and some that come a rounding closer), found by a sweep over x: sorted edges,
// each met only by the other ring's edges still open across its x range.
std::vector<EdgePair> NearEdgePairs(const Ring& a, const Ring& b, double reach);

}  // namespace clipora
