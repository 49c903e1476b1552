#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "geometry/polygon_2d.h"

namespace clipora {

// A ring's outline as a walk of the other polygon reads it, made once per walk: the
// vertex positions in ring order with the head once more at the end (edge i runs from
// Point(i) to Point(i + 1)), and the outline's y range cut into equal bands, each
// marking the edges whose y range, widened by a little more than three tolerances,
// reaches into it. The tests of the walk only ever accept an edge within two
// tolerances of the queried levels, so visiting the marked edges, in ring order, sees
// every edge they can accept.
class BandedOutline {
public:
    explicit BandedOutline(const Polygon_2D& polygon);

    std::size_t EdgeCount() const { return m_points.empty() ? 0 : m_points.size() - 1; }
    const Vector_2D& Point(std::size_t i) const { return m_points[i]; }

    // Calls visit(i) for the edges that may come near the levels from low to high, in
    // ascending order, until visit returns false.
    template <typename Visit>
    void VisitEdgesNear(double low, double high, Visit visit) const
    {
        // A level that is not a number orders with nothing: every edge is visited.
        const bool ordered = low <= high;
        const std::size_t first = ordered ? BandOf(low) : 0;
        const std::size_t last = ordered ? BandOf(high) : m_bandCount - 1;
        for (std::size_t word = 0; word < m_wordsPerBand; ++word) {
            std::uint64_t marks = 0;
            for (std::size_t band = first; band <= last; ++band)
                marks |= m_marks[band * m_wordsPerBand + word];
            for (; marks != 0; marks &= marks - 1)
                if (!visit(word * 64 + static_cast<std::size_t>(std::countr_zero(marks))))
                    return;
        }
    }

private:
    std::size_t BandOf(double y) const;

    std::vector<Vector_2D> m_points;
    double m_bottom = 0.0;
    double m_bandsPerUnit = 0.0;
    std::size_t m_bandCount = 1;
    std::size_t m_wordsPerBand = 0;
    std::vector<std::uint64_t> m_marks;  // m_wordsPerBand words per band, a bit per edge
};

}  // namespace clipora
