#pragma once

#include <cstddef>
#include <vector>

#include "geometry/polygon_set.h"

namespace clipora {

// Whether ring x lies inside ring y, read at the first vertex of x off y's boundary, as
// a hole may touch its outer ring at points; false when every vertex of x lies on y.
bool RingInside(const Ring& x, const Ring& y);

// The part a hole belongs to: the smallest of the outer rings that holds it, so that a
// hole of a part drawn inside another part's hole goes to the inner part. The first part
// when none holds it, where the set's check then refuses it as outside its outer ring.
std::size_t PartOfHole(const std::vector<Ring>& outers, const Ring& hole);

// A polygon's rings as a set: the parts in the order given, each hole in PartOfHole's.
PolygonSet GroupRings(const std::vector<Ring>& outers, const std::vector<Ring>& holes);

// Whether a ring added to a polygon's rings is a hole rather than another part: it lies
// inside an odd number of them, as the even-odd fill would leave it open.
bool IsHoleAmong(const std::vector<Ring>& rings, const Ring& ring);

}  // namespace clipora
