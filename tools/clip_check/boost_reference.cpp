#include "boost_reference.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace clipora::clip_check {

namespace {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint>;
using BoostPieces = bg::model::multi_polygon<BoostPolygon>;

// Boost's default polygon is clockwise and closed; an open or counter-clockwise ring
// silently intersects to nothing, so every input is corrected.
BoostPolygon ToBoost(const Polygon_2D& polygon)
{
    BoostPolygon out;
    for (const VertexPtr& v : polygon.m_vertices)
        out.outer().emplace_back(v->m_x, v->m_y);
    bg::correct(out);
    return out;
}

}  // namespace

double IntersectionAreaInDoubles(const Polygon_2D& a, const Polygon_2D& b, int& pieces)
{
    BoostPieces intersection;
    bg::intersection(ToBoost(a), ToBoost(b), intersection);
    pieces = static_cast<int>(intersection.size());
    return bg::area(intersection);
}

}  // namespace clipora::clip_check
