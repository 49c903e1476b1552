/*
 * Picks one power of two for both inputs of an overlay and applies it to their coordinates. Both
 * sets feed the same Measures, because they must share one exponent to stay in place relative to
 * each other. That exponent then drives the scaling functions, negated for the way back, and
 * ToleranceInFrame, which expresses the tolerance in the input's own units.
 */
#include "geometry/tolerance_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/coordinate_problem.h"

namespace clipora {

namespace {

// The binary exponent of a positive x: x < 2^e, x >= 2^(e-1).
int BinaryExponent(double x)
{
    int exponent = 0;
    std::frexp(x, &exponent);
    return exponent;
}

struct Measures {
    double largest = 0.0;  // magnitude of any coordinate
    double low[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    double high[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

    // The larger side of the box; holes lie inside their outer rings.
    double Extent() const { return std::max(high[0] - low[0], high[1] - low[1]); }

    void Add(const PolygonSet& set)
    {
        for (const Polygon& polygon : set)
            for (const Vector_2D& p : polygon.outer) {
                // The running value stands first in each comparison, so a NaN coordinate is passed
                // over, while an infinity reaches largest and makes the exponent 0.
                largest = std::max({largest, std::fabs(p.m_x), std::fabs(p.m_y)});
                low[0] = std::min(low[0], p.m_x);
                low[1] = std::min(low[1], p.m_y);
                high[0] = std::max(high[0], p.m_x);
                high[1] = std::max(high[1], p.m_y);
            }
    }
};

}  // namespace

int ToleranceFrameExponent(const PolygonSet& a, const PolygonSet& b)
{
    Measures measures;
    measures.Add(a);
    measures.Add(b);
    const double extent = measures.Extent();
    // Zero, nothing finite or beyond the coordinates' limit: for the checks on entry to
    // refuse or pass as they are.
    if (!(measures.largest > 0.0) || !(measures.largest <= LARGEST_COORDINATE) || !(extent >= 0.0))
        return 0;
    const bool nearTheOrigin = measures.largest < 1.0;
    const bool underAPixel = extent < 1.0 && extent >= TOLERANCE_SCALE_EXTENT;
    if (!nearTheOrigin && !underAPixel)
        return 0;
    // An extent of 0.5 gives 14 - 1 - 0 = 13 and grows to 4096; with a largest coordinate of 100
    // the other limit is 27 - 1 - 7 = 19, so 13 is used. A zero extent sets no limit and leaves
    // the choice to the coordinates.
    const int byExtent = extent > 0.0 ? BinaryExponent(FRAME_EXTENT) - 1 - BinaryExponent(extent)
                                      : std::numeric_limits<int>::max();
    const int byCoordinates = BinaryExponent(FRAME_LARGEST_COORDINATE) - 1 - BinaryExponent(measures.largest);
    // Coordinates of 2^26 or more make byCoordinates negative; the clamp to 0 means the frame only
    // ever enlarges.
    return std::max(0, std::min(byExtent, byCoordinates));
}

double ToleranceInFrame(int exponent) { return std::ldexp(TOLERANCE_2D, -exponent); }
Ring ScaledRing(Ring ring, int exponent)
{
    if (exponent == 0)
        return ring;
    for (Vector_2D& p : ring)
        p = {std::ldexp(p.m_x, exponent), std::ldexp(p.m_y, exponent)};
    return ring;
}

PolygonSet ScaledPolygonSet(PolygonSet set, int exponent)
{
    if (exponent == 0)
        return set;
    for (Polygon& polygon : set) {
        polygon.outer = ScaledRing(std::move(polygon.outer), exponent);
        for (Ring& hole : polygon.holes)
            hole = ScaledRing(std::move(hole), exponent);
    }
    return set;
}

}  // namespace clipora
