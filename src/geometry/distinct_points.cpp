#include "geometry/distinct_points.h"

#include <cmath>
#include <cstddef>
#include <map>

namespace clipora {

std::vector<bool> KeptDistinct(const std::vector<Vector_2D>& points)
{
    std::vector<bool> kept(points.size(), false);
    std::multimap<double, std::size_t> keptByX;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector_2D& p = points[i];
        // A point with an infinite or undefined x coincides with nothing, and could not be ordered.
        if (!std::isfinite(p.m_x)) {
            kept[i] = true;
            continue;
        }
        // Coinciding points differ by less than the tolerance in x.
        bool coincides = false;
        for (auto it = keptByX.lower_bound(p.m_x - TOLERANCE_2D);
             it != keptByX.end() && it->first <= p.m_x + TOLERANCE_2D && !coincides; ++it)
            coincides = Coincide(points[it->second], p);
        if (!coincides) {
            kept[i] = true;
            keptByX.emplace(p.m_x, i);
        }
    }
    return kept;
}

}  // namespace clipora
