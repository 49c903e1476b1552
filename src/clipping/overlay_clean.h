#pragma once

#include <string>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// One input as the overlay reads it: the rings of its polygons, each polygon's outer ring
// followed by its holes, with folds thinner than the tolerance cut off where those are all
// that keeps a ring from being simple (see UnfoldedPoints), checked, turned with the
// interior on the left and cleaned (see CleanRing), with where each came from, and for
// each edge of the rings in order the given edge it lies along.
struct CleanInput {
    std::vector<Ring> rings;
    std::vector<RingOrigin> origins;
    std::vector<EdgeOrigin> edgeOrigins;
};

// Throws std::invalid_argument naming the input ("a" or "b"), the polygon, the ring and
// what is wrong, for a set that is not valid (see CheckPolygonSet).
CleanInput CleanPolygonSet(const PolygonSet& set, const std::string& name, Input input);

}  // namespace clipora
