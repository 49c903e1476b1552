#pragma once

#include "geometry/polygon_2d.h"

namespace clipora::bench {

// A rectilinear staircase of about `vertexCount` vertices tracing a circle, turned
// by `angle` about its centre: the demo's kind of outline on an ever finer grid.
void MakeStaircase(Polygon_2D& polygon, int vertexCount, Vector_2D centre, double radius, double angle);

}  // namespace clipora::bench
