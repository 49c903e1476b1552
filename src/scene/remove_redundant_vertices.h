#pragma once

#include "geometry/polygon_2d.h"

namespace clipora {

// Unlinks, in every ring of the tree, each vertex that coincides with a neighbour or
// lies on the line through its neighbours; order and turning sense are kept.
void RemoveRedundantVertices(Polygon_2D& polygon);

// Whether w, the middle of three cyclically consecutive ring vertices v, w, z, goes.
using MiddleVertexTest = bool (*)(const Vector_2D& v, const Vector_2D& w, const Vector_2D& z);

// Unlinks the first middle vertex the test marks, scanning entry by entry from the head,
// and scans again after each removal, until none is marked or two vertices are left.
// Neighbours are the adjacent entries, as NextVertex finds them in a ring whose
// vertices are all distinct.
void UnlinkMiddleVertices(VertexRing& ring, MiddleVertexTest redundant);

}  // namespace clipora
