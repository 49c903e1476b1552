#include "control/wkt_ring.h"

#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/io/wkt/read.hpp>

#include <exception>

namespace clipora {

WktReading ReadWktRing(std::string_view text)
{
    using Point = boost::geometry::model::d2::point_xy<double>;
    // Either turning sense is taken as given; the closing point, if written, is dropped below.
    boost::geometry::model::polygon<Point> polygon;
    try {
        boost::geometry::read_wkt(std::string(text), polygon);
    } catch (const std::exception& error) {
        return {{}, std::string("not a WKT polygon: ") + error.what()};
    }
    if (!polygon.inners().empty())
        return {{}, "the WKT polygon has holes; a scene polygon is one ring"};
    WktReading reading;
    for (const Point& p : polygon.outer())
        reading.ring.emplace_back(p.x(), p.y());
    if (reading.ring.size() > 1 && reading.ring.front().m_x == reading.ring.back().m_x &&
        reading.ring.front().m_y == reading.ring.back().m_y)
        reading.ring.pop_back();
    if (reading.ring.empty())
        return {{}, "the WKT polygon has no points"};
    return reading;
}

}  // namespace clipora
