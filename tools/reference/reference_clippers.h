#pragma once

// Boost.Geometry and Clipper as exact references for the clip, for the check program and
// the benchmarks. Built with BOOST_GEOMETRY_NO_ROBUSTNESS: Boost 1.74 otherwise rescales
// to integers and is off by about 1e-6.

#include <polyclipping/clipper.hpp>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "geometry/polygon_2d.h"

namespace clipora::reference {

using BoostPoint = boost::geometry::model::d2::point_xy<double>;
using BoostPolygon = boost::geometry::model::polygon<BoostPoint>;
using BoostMultiPolygon = boost::geometry::model::multi_polygon<BoostPolygon>;

// Clipper works in integers; a micro-pixel keeps the scene's precision.
inline constexpr double CLIPPER_SCALE = 1e6;

// The polygon's own ring, closed and oriented as Boost.Geometry expects.
BoostPolygon ToBoost(const Polygon_2D& polygon);
ClipperLib::Path ToClipper(const Polygon_2D& polygon);

BoostMultiPolygon BoostIntersection(const BoostPolygon& a, const BoostPolygon& b);
ClipperLib::Paths ClipperIntersection(const ClipperLib::Path& a, const ClipperLib::Path& b);

double AreaOf(const BoostMultiPolygon& pieces);
double AreaOf(const ClipperLib::Paths& pieces);
// The clip result's area: its own ring plus its children, each piece counted positive.
double ClipResultArea(const Polygon_2D& result);

}  // namespace clipora::reference
