#pragma once

#include <string>
#include <vector>

#include "clipping/clip_core.h"

namespace clipora {

// One input as the overlay reads it: the rings of its polygons, each polygon's outer ring
// followed by its holes, with folds thinner than the tolerance cut off where those are all
// that keeps a ring from being simple (see UnfoldedPoints), checked, turned with the
// interior on the left and cleaned (see CleanRing), with where each came from, and for
// each edge of the rings in order the given edge it lies along. A set that
// the check refuses only for what lies within the tolerance (vertices closer than it, a
// fold or a part thinner than it, parts along each other within it, a ring that comes
// back within it of itself) is redrawn as the assembly draws a result, and the rings are
// those of the drawing, numbered as it numbers them, their edges named by the given edges
// they were drawn from.
struct CleanInput {
    std::vector<Ring> rings;
    std::vector<RingOrigin> origins;
    std::vector<EdgeOrigin> edgeOrigins;
};

// Throws std::invalid_argument naming the input ("a" or "b"), the polygon, the ring and
// what is wrong, in the words of CheckPolygonSet, for a set that stays invalid once
// cleaned: rings that cross, a hole outside its outer ring, parts inside one another.
CleanInput CleanPolygonSet(const PolygonSet& set, const std::string& name, Input input);

}  // namespace clipora
