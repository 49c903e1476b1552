/*
 * Measures the overlap of two rings with Boost.Geometry's floating-point overlay and turns a
 * refusal into a NaN area instead of an exception.
 */
#include "boost_reference.h"

#include <limits>

#include "reference/boost_shapes.h"

namespace clipora::clip_check {

double IntersectionAreaInDoubles(const Ring& a, const Ring& b, int& pieces)
{
    // Set before the try, so a throw from the overlay leaves zero beside the NaN.
    pieces = 0;
    try {
        const reference::BoostMultiPolygon intersection =
            reference::BoostIntersection(reference::ToBoost(a), reference::ToBoost(b));
        pieces = static_cast<int>(intersection.size());
        return boost::geometry::area(intersection);
    } catch (const boost::geometry::exception&) {
        // Overlay can refuse near-degenerate input; the grid reference decides then.
        return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace clipora::clip_check
