#include "overlay_wkt.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <stdexcept>

namespace clipora::clip_testing {

namespace {

namespace bg = boost::geometry;
using WktPoint = bg::model::d2::point_xy<double>;
using WktPolygon = bg::model::polygon<WktPoint>;
using WktMultiPolygon = bg::model::multi_polygon<WktPolygon>;

template <typename WktRing>
Ring RingOf(const WktRing& ring)
{
    Ring points;
    for (const WktPoint& p : ring)
        points.push_back({p.x(), p.y()});
    if (points.size() > 1 && points.front().m_x == points.back().m_x &&
        points.front().m_y == points.back().m_y)
        points.pop_back();
    return points;
}

}  // namespace

PolygonSet PolygonSetFromWkt(const std::string& wkt)
{
    WktMultiPolygon read;
    try {
        if (wkt.rfind("MULTIPOLYGON", 0) == 0) {
            bg::read_wkt(wkt, read);
        } else {
            WktPolygon polygon;
            bg::read_wkt(wkt, polygon);
            read.push_back(polygon);
        }
    } catch (const bg::read_wkt_exception& error) {
        throw std::invalid_argument(error.what());
    }
    PolygonSet set;
    for (const WktPolygon& polygon : read) {
        Polygon converted{RingOf(polygon.outer()), {}};
        for (const auto& hole : polygon.inners())
            converted.holes.push_back(RingOf(hole));
        set.push_back(std::move(converted));
    }
    return set;
}

}  // namespace clipora::clip_testing
