/*
 * Carries rings and polygon sets to Clipper's integer grid and back, runs its intersection and
 * offset, and measures areas. Coordinates are multiplied by the scale going in and divided by it
 * coming out, and areas are divided by its square, so one calculation must keep to a single scale
 * throughout.
 */
#include "reference/reference_clippers.h"

#include <algorithm>
#include <cmath>

namespace clipora::reference {

Ring RingOf(const Polygon_2D& polygon)
{
    Ring ring;
    for (const VertexPtr& v : polygon.m_vertices)
        ring.push_back(*v);
    return ring;
}

void SetRing(Polygon_2D& polygon, const Ring& ring)
{
    polygon.Clear();
    for (const Vector_2D& p : ring)
        polygon.m_vertices.push_back(MakeVertex(p));
}

ClipperLib::Path ToClipper(const Ring& ring, double scale)
{
    ClipperLib::Path out;
    // Rounds to the nearest grid point, where a plain cast would pull towards zero: 0.1234567 at
    // scale 1e6 becomes 123457.
    for (const Vector_2D& p : ring)
        out.emplace_back(std::llround(p.m_x * scale), std::llround(p.m_y * scale));
    return out;
}

ClipperLib::Path ToClipper(const Polygon_2D& polygon) { return ToClipper(RingOf(polygon), CLIPPER_SCALE); }

Ring FromClipper(const ClipperLib::Path& path, double scale)
{
    Ring ring;
    ring.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        ring.emplace_back(static_cast<double>(p.X) / scale, static_cast<double>(p.Y) / scale);
    return ring;
}

double ClipperScaleFor(const Ring& a, const Ring& b)
{
    double largest = 0.0;
    for (const Ring* ring : {&a, &b})
        for (const Vector_2D& p : *ring)
            largest = std::max({largest, std::fabs(p.m_x), std::fabs(p.m_y)});
    // Rounding the exponent down keeps the largest coordinate at or below about 1e14: for 500, 14
    // - 2.7 gives 11, so it lands at 5e13. Rings with only zero coordinates get 1, as log10(0) has
    // no finite value.
    return largest > 0.0 ? std::pow(10.0, std::floor(14.0 - std::log10(largest))) : 1.0;
}

ClipperLib::Paths Offset(const ClipperLib::Paths& paths, double distance, double scale)
{
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    // The distance is in the rings' own units and must be scaled like the paths.
    offset.Execute(out, distance * scale);
    return out;
}

ClipperLib::Paths ToClipper(const PolygonSet& set, double scale)
{
    ClipperLib::Paths out;
    for (const Polygon& polygon : set) {
        // The link between a hole and its outer ring is lost here. A non-zero fill would fill a
        // hole that turns the same way as its outer ring, hence the even-odd fill.
        out.push_back(ToClipper(polygon.outer, scale));
        for (const Ring& hole : polygon.holes)
            out.push_back(ToClipper(hole, scale));
    }
    return out;
}

ClipperLib::Paths ClipperIntersection(const ClipperLib::Path& a, const ClipperLib::Path& b)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    // Non-zero filling accepts rings of either direction, as a winding of 1 or -1 both count as
    // inside.
    clipper.Execute(ClipperLib::ctIntersection, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}

double AreaOf(const ClipperLib::Paths& pieces, double scale)
{
    double area = 0.0;
    for (const ClipperLib::Path& p : pieces)
        area += ClipperLib::Area(p);
    // Clipper's areas are signed, so holes subtract before the absolute value is taken. At scale
    // 1e6 a unit square measures 1e12 on the grid and comes back as 1.
    return std::fabs(area) / (scale * scale);
}

double ClipResultArea(const Polygon_2D& result)
{
    // The absolute value is taken ring by ring, so children add to the total whichever way they
    // turn. Only direct children are counted.
    double area = std::fabs(TwiceSignedArea(result.m_vertices)) * 0.5;
    for (const auto& child : result.m_children)
        area += std::fabs(TwiceSignedArea(child->m_vertices)) * 0.5;
    return area;
}

}  // namespace clipora::reference

namespace clipora::reference {

double AreaOf(const std::vector<Piece>& pieces)
{
    // Pieces are added one by one, so an overlap between two would count twice; no pieces give 0.
    double area = 0.0;
    for (const Piece& piece : pieces)
        area += RingArea(piece.ring);
    return area;
}

}  // namespace clipora::reference
