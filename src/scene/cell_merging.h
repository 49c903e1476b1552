#pragma once

#include <string>

#include "geometry/polygon_2d.h"

namespace clipora {

// Merges the equal grid squares that the generator puts among a polygon's children
// into one outline. Vertices are compared by identity unless a tolerance is named.

// Marks a square that has been merged into another and takes no further part.
inline constexpr const char* TAG_TO_REMOVE = "ToRemove";

// In second's ring, replaces each vertex that lies within TOLERANCE_2D of one of
// first's vertices by first's object, so neighbouring squares share corner objects.
void WeldSharedCorners(const Polygon_2D& first, Polygon_2D& second);

// Welds every pair of children, each with the ones after it in the list.
void WeldChildren(Polygon_2D& polygon);

// Merges the children into the first one until no shared edge is left, adopts the
// first child's ring as the polygon's own (when that is empty) and drops the
// absorbed children. Returns the number of merges made.
int MergeCells(Polygon_2D& polygon);

// True, with the edge's two vertex objects in vertex and neighbour, when an edge of a
// is also an edge of b; false with the outputs untouched otherwise.
bool FindSharedEdge(const Polygon_2D& a, const Polygon_2D& b, VertexPtr& vertex, VertexPtr& neighbour);

// Replaces a's edge (vertex, neighbour) by b's boundary round the other side, keeping
// a's turning sense, and tags b for removal. Returns 1.
int MergeAlongEdge(const VertexPtr& vertex, Polygon_2D& a, Polygon_2D& b, const VertexPtr& neighbour);

// 0-based index of the first ring entry that is the vertex or lies within
// TOLERANCE_2D of it, or -1.
int VertexIndex(const Vector_2D& vertex, const Polygon_2D& polygon);

// True when the polygon carries the tag (compared exactly, case-sensitively).
bool HasTag(const std::string& tag, const Polygon_2D& polygon);

// Removes and releases every child tagged TAG_TO_REMOVE; their vertex objects live
// on in whatever ring still links them.
void RemoveTaggedChildren(Polygon_2D& polygon);

}  // namespace clipora
