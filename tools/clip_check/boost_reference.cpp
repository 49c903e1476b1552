#include "boost_reference.h"

#include "reference/reference_clippers.h"

namespace clipora::clip_check {

double IntersectionAreaInDoubles(const Polygon_2D& a, const Polygon_2D& b, int& pieces)
{
    const reference::BoostMultiPolygon intersection =
        reference::BoostIntersection(reference::ToBoost(a), reference::ToBoost(b));
    pieces = static_cast<int>(intersection.size());
    return boost::geometry::area(intersection);
}

}  // namespace clipora::clip_check
