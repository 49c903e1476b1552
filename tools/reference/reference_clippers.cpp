#include "reference/reference_clippers.h"

#include <cmath>

namespace clipora::reference {

namespace bg = boost::geometry;

BoostPolygon ToBoost(const Polygon_2D& polygon)
{
    BoostPolygon out;
    for (const VertexPtr& v : polygon.m_vertices)
        bg::append(out.outer(), BoostPoint(v->m_x, v->m_y));
    // An open or counter-clockwise ring would silently give an empty intersection.
    bg::correct(out);
    return out;
}

ClipperLib::Path ToClipper(const Polygon_2D& polygon)
{
    ClipperLib::Path out;
    for (const VertexPtr& v : polygon.m_vertices)
        out.emplace_back(std::llround(v->m_x * CLIPPER_SCALE), std::llround(v->m_y * CLIPPER_SCALE));
    return out;
}

BoostMultiPolygon BoostIntersection(const BoostPolygon& a, const BoostPolygon& b)
{
    BoostMultiPolygon out;
    bg::intersection(a, b, out);
    return out;
}

ClipperLib::Paths ClipperIntersection(const ClipperLib::Path& a, const ClipperLib::Path& b)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    clipper.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}

double AreaOf(const BoostMultiPolygon& pieces) { return std::fabs(bg::area(pieces)); }

double AreaOf(const ClipperLib::Paths& pieces)
{
    double area = 0.0;
    for (const ClipperLib::Path& p : pieces)
        area += ClipperLib::Area(p);
    return std::fabs(area) / (CLIPPER_SCALE * CLIPPER_SCALE);
}

double ClipResultArea(const Polygon_2D& result)
{
    double area = std::fabs(TwiceSignedArea(result.m_vertices)) * 0.5;
    for (const auto& child : result.m_children)
        area += std::fabs(TwiceSignedArea(child->m_vertices)) * 0.5;
    return area;
}

}  // namespace clipora::reference
