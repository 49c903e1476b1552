/*
 * Computes an intersection area with Boost.Geometry. Both public overloads convert their inputs
 * through ToBoost and share one template, which turns an exception from the library into an empty
 * result. Empty therefore means that there is no answer, which is not the same as an area of 0.
 */
#include "control/reference_area.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <exception>

namespace clipora {

namespace {

using BoostPoint = boost::geometry::model::d2::point_xy<double>;
using BoostPolygon = boost::geometry::model::polygon<BoostPoint>;
using BoostMultiPolygon = boost::geometry::model::multi_polygon<BoostPolygon>;

BoostPolygon ToBoost(const Ring& ring)
{
    BoostPolygon polygon;
    for (const Vector_2D& p : ring)
        polygon.outer().emplace_back(p.m_x, p.m_y);
    // Either turning sense comes in; correct closes the ring and turns it as Boost expects.
    boost::geometry::correct(polygon);
    return polygon;
}

BoostMultiPolygon ToBoost(const PolygonSet& set)
{
    BoostMultiPolygon multi;
    for (const Polygon& polygon : set) {
        BoostPolygon part;
        for (const Vector_2D& p : polygon.outer)
            part.outer().emplace_back(p.m_x, p.m_y);
        for (const Ring& hole : polygon.holes) {
            // Added empty and then filled in place through back().
            part.inners().emplace_back();
            for (const Vector_2D& p : hole)
                part.inners().back().emplace_back(p.m_x, p.m_y);
        }
        multi.push_back(std::move(part));
    }
    // Closes the rings and turns outer rings and holes in opposite senses, as Boost needs for
    // holes to count against the area; the set's own turning sense need not match.
    boost::geometry::correct(multi);
    return multi;
}

template <typename Geometry>
std::optional<double> IntersectionArea(const Geometry& a, const Geometry& b)
{
    // Boost reports a failed overlay by throwing; caught here, it costs the caller only this
    // figure.
    try {
        BoostMultiPolygon intersection;
        boost::geometry::intersection(a, b, intersection);
        return boost::geometry::area(intersection);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<double> ReferenceIntersectionArea(const PolygonSet& a, const PolygonSet& b)
{
    return IntersectionArea(ToBoost(a), ToBoost(b));
}

std::optional<double> ReferenceIntersectionArea(const Ring& a, const Ring& b)
{
    // Fewer than three points enclose nothing, so the answer is a certain 0 and such a ring never
    // reaches Boost.
    if (a.size() < 3 || b.size() < 3)
        return 0.0;
    return IntersectionArea(ToBoost(a), ToBoost(b));
}

}  // namespace clipora
