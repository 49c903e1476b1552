/*
 * Computes overlays and areas with Boost.Geometry in doubles. The ToBoost overloads copy points
 * into Boost's shapes and correct their closing and direction, which the overlay functions rely on
 * without checking. AreaOf reduces a result to one number, and BoostIntersectionArea chains the
 * three steps for two plain rings. Exceptions from Boost pass through to the caller.
 */
#include "reference/boost_shapes.h"

#include <cmath>

#include "reference/boost_area.h"
#include "reference/reference_clippers.h"

namespace clipora::reference {

namespace bg = boost::geometry;

BoostPolygon ToBoost(const Ring& ring)
{
    BoostPolygon out;
    for (const Vector_2D& p : ring)
        bg::append(out.outer(), BoostPoint(p.m_x, p.m_y));
    // An open or counter-clockwise ring would silently give an empty intersection.
    bg::correct(out);
    return out;
}

BoostPolygon ToBoost(const Polygon_2D& polygon) { return ToBoost(RingOf(polygon)); }

BoostMultiPolygon ToBoost(const PolygonSet& set)
{
    BoostMultiPolygon out;
    for (const Polygon& polygon : set) {
        BoostPolygon boost = ToBoost(polygon.outer);
        for (const Ring& hole : polygon.holes) {
            // The new ring is added first so that back() below refers to this hole.
            boost.inners().emplace_back();
            for (const Vector_2D& p : hole)
                bg::append(boost.inners().back(), BoostPoint(p.m_x, p.m_y));
        }
        out.push_back(std::move(boost));
    }
    // Closes the holes and turns them as Boost expects.
    bg::correct(out);
    return out;
}

BoostMultiPolygon BoostOverlay(const BoostMultiPolygon& a, const BoostMultiPolygon& b, Operation operation)
{
    BoostMultiPolygon out;
    // Operand order matters for the difference alone, which is a without b.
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

BoostMultiPolygon BoostIntersection(const BoostPolygon& a, const BoostPolygon& b)
{
    BoostMultiPolygon out;
    bg::intersection(a, b, out);
    return out;
}

// Boost's area is signed and holes subtract, so the absolute value is taken of the whole sum: an
// outer ring of 10 with a hole of 3 gives 7.
double AreaOf(const BoostMultiPolygon& pieces) { return std::fabs(bg::area(pieces)); }

double BoostIntersectionArea(const Ring& a, const Ring& b)
{
    return AreaOf(BoostIntersection(ToBoost(a), ToBoost(b)));
}

}  // namespace clipora::reference
