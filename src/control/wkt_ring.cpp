/*
 * Reads WKT text through Boost.Geometry and flattens the polygons into one first ring and a list
 * of further rings. The first word decides which Boost type is read, and both forms then go
 * through the same loop. A parse error or an outer ring without points ends in a result that
 * carries only the problem text, never some of the rings.
 */
#include "control/wkt_ring.h"

#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/io/wkt/read.hpp>

#include <cctype>
#include <exception>

namespace clipora {

namespace {

using Point = boost::geometry::model::d2::point_xy<double>;
using BoostPolygon = boost::geometry::model::polygon<Point>;
using BoostMultiPolygon = boost::geometry::model::multi_polygon<BoostPolygon>;

template <typename BoostRing>
std::vector<Vector_2D> PointsOf(const BoostRing& ring)
{
    std::vector<Vector_2D> points;
    for (const Point& p : ring)
        points.emplace_back(p.x(), p.y());
    // The repeat must match exactly in both coordinates. A lone point is its own front and back,
    // so the size test keeps it from being removed.
    if (points.size() > 1 && points.front().m_x == points.back().m_x &&
        points.front().m_y == points.back().m_y)
        points.pop_back();
    return points;
}

// Boost reads a multipolygon from its own keyword only, so the text's first word chooses.
bool StartsWithMultiPolygon(std::string_view text)
{
    constexpr std::string_view KEYWORD = "MULTIPOLYGON";
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])) != 0)
        ++start;
    // start never exceeds the size, so the unsigned subtraction cannot wrap, and the loop below
    // stays within the text.
    if (text.size() - start < KEYWORD.size())
        return false;
    for (std::size_t k = 0; k < KEYWORD.size(); ++k) {
        if (std::toupper(static_cast<unsigned char>(text[start + k])) != KEYWORD[k])
            return false;
    }
    return true;
}

}  // namespace

WktReading ReadWktRing(std::string_view text)
{
    const bool multi = StartsWithMultiPolygon(text);
    BoostMultiPolygon polygons;
    try {
        if (multi) {
            boost::geometry::read_wkt(std::string(text), polygons);
        } else {
            // A single polygon is read into a list of one, so the loop below serves both forms.
            polygons.emplace_back();
            boost::geometry::read_wkt(std::string(text), polygons.front());
        }
    } catch (const std::exception& error) {
        return {
            {}, {}, std::string(multi ? "not a WKT multipolygon: " : "not a WKT polygon: ") + error.what()};
    }
    WktReading reading;
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        std::vector<Vector_2D> outer = PointsOf(polygons[p].outer());
        // Rings already gathered from earlier polygons are discarded here too. Holes are not
        // tested for points.
        if (outer.empty()) {
            // Appended piece by piece: GCC 12 at -O3 misreads "..." + std::string as overlapping copies.
            std::string problem = "the WKT polygon";
            if (polygons.size() > 1)
                problem.append(" ").append(std::to_string(p + 1));
            return {{}, {}, problem.append(" has no points")};
        }
        if (p == 0)
            reading.ring = std::move(outer);
        else
            reading.more.push_back({RingRole::Part, std::move(outer)});
        for (const auto& hole : polygons[p].inners())
            reading.more.push_back({RingRole::Hole, PointsOf(hole)});
    }
    // A multipolygon with no polygons never enters the loop above and is refused here.
    if (reading.ring.empty())
        return {{}, {}, "the WKT polygon has no points"};
    return reading;
}

}  // namespace clipora
