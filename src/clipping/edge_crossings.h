#pragma once

#include <vector>

#include "geometry/polygon_2d.h"

namespace clipora {

// The meeting point (x, y) of the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4).
// Each segment's bounds are tolerant only near its first endpoint. Returns 1 when
// they meet; x and y are written whenever the lines are not parallel.
int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y);

// 1 when the segments v-n and w-w2 share a stretch at least TOLERANCE_2D long and both
// ends of w-w2 lie within TOLERANCE_2D of the line of v-n, else 0.
int SegmentsOverlap(const Vector_2D& v, const Vector_2D& n, const Vector_2D& w, const Vector_2D& w2);

// The points where the edge v->n meets other's boundary, at least TOLERANCE_2D apart,
// ordered from v towards n: crossings, and other's vertices that lie on the edge away
// from its ends (where shared stretches begin and end). An edge of other overlapping
// v->n gives no crossing of its own. out is cleared first.
void EdgeCrossings(const Polygon_2D& other, const Vector_2D& v, const Vector_2D& n,
                   std::vector<Vector_2D>& out);

}  // namespace clipora
