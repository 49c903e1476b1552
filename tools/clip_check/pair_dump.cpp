#include "pair_dump.h"

#include <sstream>

#include "polygon_text.h"
#include "reference/boost_shapes.h"

namespace clipora::clip_check {

namespace {

// Closed as WKT asks, but not corrected: the dump shows the ring as the clip gets it.
std::string Wkt(const Ring& ring)
{
    reference::BoostPolygon polygon;
    for (const Vector_2D& p : ring)
        boost::geometry::append(polygon.outer(), reference::BoostPoint(p.m_x, p.m_y));
    if (!ring.empty())
        boost::geometry::append(polygon.outer(), reference::BoostPoint(ring.front().m_x, ring.front().m_y));
    std::ostringstream text;
    text.precision(17);
    text << boost::geometry::wkt(polygon);
    return text.str();
}

}  // namespace

void DumpPair(std::FILE* out, const RingPair& pair)
{
    std::fprintf(out, "a %s\nb %s\n", Wkt(pair.a).c_str(), Wkt(pair.b).c_str());
}

void DumpSetPair(std::FILE* out, const SetPair& pair)
{
    std::fprintf(out, "a %s\nb %s\n", MultiPolygonWkt(pair.a).c_str(), MultiPolygonWkt(pair.b).c_str());
}

}  // namespace clipora::clip_check
