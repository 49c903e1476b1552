/*
 * Converts polygons for Boost and Clipper, intersects them there and measures the results as
 * comparable areas. Clipper works on integers, so coordinates are scaled on the way in and areas
 * scaled back on the way out.
 */
#include "reference_clippers.h"

#include <cmath>

namespace clipora::bench {

namespace bg = boost::geometry;

BoostPolygon ToBoost(const Polygon_2D& polygon) {
    BoostPolygon out;
    for (const VertexPtr& v : polygon.m_vertices) bg::append(out.outer(), BoostPoint(v->m_x, v->m_y));
    // An open or counter-clockwise ring would silently give an empty intersection.
    bg::correct(out);
    return out;
}

ClipperLib::Path ToClipper(const Polygon_2D& polygon) {
    ClipperLib::Path out;
    for (const VertexPtr& v : polygon.m_vertices)
        out.emplace_back(std::llround(v->m_x * CLIPPER_SCALE), std::llround(v->m_y * CLIPPER_SCALE));
    return out;
}

BoostMultiPolygon BoostIntersection(const BoostPolygon& a, const BoostPolygon& b) {
    BoostMultiPolygon out;
    bg::intersection(a, b, out);
    return out;
}

ClipperLib::Paths ClipperIntersection(const ClipperLib::Path& a, const ClipperLib::Path& b) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    clipper.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return out;
}

double AreaOf(const BoostMultiPolygon& pieces) { return std::fabs(bg::area(pieces)); }

// Clipper's areas are signed and holes turn against their outers, so the sum takes holes off; the
// absolute value must wait until after it.
double AreaOf(const ClipperLib::Paths& pieces) {
    double area = 0.0;
    for (const ClipperLib::Path& p : pieces) area += ClipperLib::Area(p);
    return std::fabs(area) / (CLIPPER_SCALE * CLIPPER_SCALE);
}

namespace {

// Shoelace sum, with the modulo closing the ring: a square of side 2 at the origin sums to 8 and
// gives 4. An empty ring gives 0.
double RingArea(const Polygon_2D& p) {
    double twice = 0.0;
    const std::size_t n = p.m_vertices.size();
    for (std::size_t i = 0; i < n; ++i)
        twice += Cross(*p.m_vertices[i], *p.m_vertices[(i + 1) % n]);
    return std::fabs(twice) * 0.5;
}

}  // namespace

// The result is itself a piece and its children are further ones, each added as a positive area
// whichever way it turns.
double ClipResultArea(const Polygon_2D& result) {
    double area = RingArea(result);
    for (const auto& child : result.m_children) area += RingArea(*child);
    return area;
}

}  // namespace clipora::bench
