#pragma once

#include "geometry/polygon_2d.h"

namespace clipora {

// Unlinks, in every ring of the tree, each vertex that coincides with a neighbour or
// lies on the line through its neighbours; order and turning sense are kept.
void RemoveRedundantVertices(Polygon_2D& polygon);

// Whether the sine of the angle at v between the directions to w and to z is below
// TOLERANCE_2D: w on the line through v and z, on either side of v, or at v.
bool LiesOnLine(const Vector_2D& v, const Vector_2D& w, const Vector_2D& z);

// Whether no two entries lie within TOLERANCE_2D of each other (nor are one object):
// then NextVertex of an entry, which matches by position, is simply the entry after
// it, and unlinking entries keeps it so.
bool HasDistinctVertices(const VertexRing& ring);

// Whether w, the middle of three cyclically consecutive ring vertices v, w, z, goes.
using MiddleVertexTest = bool (*)(const Vector_2D& v, const Vector_2D& w, const Vector_2D& z);

// Unlinks the first middle vertex the test marks, scanning entry by entry from the head,
// and scans again after each removal, until none is marked or two vertices are left.
// Neighbours are the adjacent entries, as NextVertex finds them in a ring whose
// vertices are all distinct.
void UnlinkMiddleVertices(VertexRing& ring, MiddleVertexTest redundant);

}  // namespace clipora
