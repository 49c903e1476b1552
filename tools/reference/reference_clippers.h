#pragma once

// Clipper as an exact reference for the clip, on an integer grid, for the check program
// and the benchmarks; Boost.Geometry's side is in boost_shapes.h.

#include <polyclipping/clipper.hpp>

#include "clipping/clip_core.h"
#include "geometry/polygon_2d.h"
#include "geometry/polygon_set.h"
#include "geometry/ring_measures.h"

namespace clipora::reference {

// Clipper works in integers; a micro-pixel keeps the scene's precision.
inline constexpr double CLIPPER_SCALE = 1e6;

// The polygon's own ring as plain points, and a polygon holding new vertices at them.
Ring RingOf(const Polygon_2D& polygon);
void SetRing(Polygon_2D& polygon, const Ring& ring);

// Coordinates times scale, rounded to integers.
ClipperLib::Path ToClipper(const Ring& ring, double scale);
ClipperLib::Path ToClipper(const Polygon_2D& polygon);
// Coordinates over scale: the ring of a path on the grid of 1 / scale.
Ring FromClipper(const ClipperLib::Path& path, double scale);
// Every ring of a polygon set, outer rings and holes alike, for an even-odd fill.
ClipperLib::Paths ToClipper(const PolygonSet& set, double scale);
// The power of ten that puts the pair's largest coordinate near 1e14: a grid far finer
// than the tolerance at any scale, and products still within Clipper's range.
double ClipperScaleFor(const Ring& a, const Ring& b);

// The paths grown by distance (shrunk where it is negative) with mitred corners, on the
// grid of 1 / scale.
ClipperLib::Paths Offset(const ClipperLib::Paths& paths, double distance, double scale);

ClipperLib::Paths ClipperIntersection(const ClipperLib::Path& a, const ClipperLib::Path& b);

double AreaOf(const ClipperLib::Paths& pieces, double scale = CLIPPER_SCALE);
// The clip result's area: its own ring plus its children, each piece counted positive.
double ClipResultArea(const Polygon_2D& result);
// The sum of the areas of the core's pieces.
double AreaOf(const std::vector<Piece>& pieces);

}  // namespace clipora::reference
