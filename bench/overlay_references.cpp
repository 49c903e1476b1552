#include "overlay_references.h"

#include <cmath>

namespace clipora::bench {

namespace bg = boost::geometry;
using namespace clipora::reference;

BoostMultiPolygon ToBoost(const PolygonSet& set)
{
    BoostMultiPolygon out;
    for (const Polygon& polygon : set) {
        BoostPolygon& converted = out.emplace_back();
        for (const Vector_2D& p : polygon.outer)
            bg::append(converted.outer(), BoostPoint(p.m_x, p.m_y));
        converted.inners().resize(polygon.holes.size());
        for (std::size_t h = 0; h < polygon.holes.size(); ++h)
            for (const Vector_2D& p : polygon.holes[h])
                bg::append(converted.inners()[h], BoostPoint(p.m_x, p.m_y));
    }
    // Open rings, or rings turned the other way, would silently give wrong results.
    bg::correct(out);
    return out;
}

ClipperLib::Paths ToClipper(const PolygonSet& set)
{
    ClipperLib::Paths out;
    for (const Polygon& polygon : set) {
        out.push_back(reference::ToClipper(polygon.outer, CLIPPER_SCALE));
        for (const Ring& hole : polygon.holes)
            out.push_back(reference::ToClipper(hole, CLIPPER_SCALE));
    }
    return out;
}

BoostMultiPolygon BoostOverlay(const BoostMultiPolygon& a, const BoostMultiPolygon& b, Operation operation)
{
    BoostMultiPolygon out;
    switch (operation) {
    case Operation::Intersection:
        bg::intersection(a, b, out);
        break;
    case Operation::Union:
        bg::union_(a, b, out);
        break;
    case Operation::Difference:
        bg::difference(a, b, out);
        break;
    case Operation::ExclusiveOr:
        bg::sym_difference(a, b, out);
        break;
    }
    return out;
}

ClipperLib::Paths ClipperOverlay(const ClipperLib::Paths& a, const ClipperLib::Paths& b, Operation operation)
{
    constexpr ClipperLib::ClipType TYPES[] = {ClipperLib::ctIntersection, ClipperLib::ctUnion,
                                              ClipperLib::ctDifference, ClipperLib::ctXor};
    ClipperLib::Clipper clipper;
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    // Even-odd: a hole counts as a hole whichever way it turns.
    clipper.Execute(TYPES[static_cast<int>(operation)], out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return out;
}

double SetArea(const PolygonSet& set)
{
    double area = 0.0;
    for (const Polygon& polygon : set)
        area += std::fabs(PolygonArea(polygon));
    return area;
}

}  // namespace clipora::bench
