#pragma once

// Boost.Geometry as an exact reference in plain doubles, for the check program and the
// benchmarks. Built with BOOST_GEOMETRY_NO_ROBUSTNESS: Boost 1.74 otherwise rescales to
// integers and is off by about 1e-6. Its headers take seconds to read, so only the files
// that build Boost's shapes include this one.

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "clipping/clip_core.h"
#include "geometry/polygon_2d.h"
#include "geometry/polygon_set.h"

namespace clipora::reference {

using BoostPoint = boost::geometry::model::d2::point_xy<double>;
using BoostPolygon = boost::geometry::model::polygon<BoostPoint>;
using BoostMultiPolygon = boost::geometry::model::multi_polygon<BoostPolygon>;

// The ring closed and oriented as Boost.Geometry expects.
BoostPolygon ToBoost(const Ring& ring);
BoostPolygon ToBoost(const Polygon_2D& polygon);
// A polygon set, holes and all, closed and oriented as Boost.Geometry expects.
BoostMultiPolygon ToBoost(const PolygonSet& set);

BoostMultiPolygon BoostIntersection(const BoostPolygon& a, const BoostPolygon& b);
// Boost's intersection, union_, difference or sym_difference; throws what Boost throws.
BoostMultiPolygon BoostOverlay(const BoostMultiPolygon& a, const BoostMultiPolygon& b, Operation operation);

double AreaOf(const BoostMultiPolygon& pieces);

}  // namespace clipora::reference
