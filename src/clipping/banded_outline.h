#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "geometry/polygon_2d.h"

namespace clipora {

// One axis of a banded outline: the outline's extent along x or y cut into equal
// bands, each with a bit set for every edge whose extent, widened by a little more
// than three tolerances, reaches into it.
class EdgeBands {
public:
    struct Range {
        std::size_t first;
        std::size_t last;
    };

    EdgeBands() = default;
    EdgeBands(const std::vector<Vector_2D>& points, double Vector_2D::*coordinate);
    // The same in place, keeping the storage.
    void Assign(const std::vector<Vector_2D>& points, double Vector_2D::*coordinate);

    // The bands that the values from low to high meet; all of them where the values
    // do not order (one is not a number).
    // Inline, as the walks ask for every edge and stretch.
    Range BandsNear(double low, double high) const
    {
        if (!(low <= high))
            return {0, m_bandCount - 1};
        return {BandOf(low), BandOf(high)};
    }
    // The marks of those bands for the edges from 64 * word on.
    std::uint64_t Marks(const Range& bands, std::size_t word) const
    {
        std::uint64_t marks = 0;
        for (std::size_t band = bands.first; band <= bands.last; ++band)
            marks |= m_marks[band * m_wordsPerBand + word];
        return marks;
    }
    std::size_t WordsPerBand() const { return m_wordsPerBand; }

private:
    // Monotonic in the value, so overlapping ranges meet in at least one band. The clamps
    // take no branches: which end a value falls beyond follows the data.
    std::size_t BandOf(double value) const
    {
        const double t = (value - m_origin) * m_bandsPerUnit;
        const double above = t > 0.0 ? t : 0.0;
        const double top = static_cast<double>(m_bandCount - 1);
        return static_cast<std::size_t>(above < top ? above : top);
    }

    double m_origin = 0.0;
    double m_bandsPerUnit = 0.0;
    std::size_t m_bandCount = 1;
    std::size_t m_wordsPerBand = 0;
    std::vector<std::uint64_t> m_marks;  // m_wordsPerBand words per band and a spare row, a bit per edge
};

// A ring's outline as a walk of the other polygon reads it, made once per walk: the
// vertex positions in ring order with the head once more at the end (edge i runs from
// Point(i) to Point(i + 1)), banded along y and along x. The tests of the walk only
// ever accept an edge within two tolerances of the queried levels or box, so visiting
// the edges marked there, in ring order, sees every edge they can accept.
class BandedOutline {
public:
    BandedOutline() = default;
    explicit BandedOutline(const Polygon_2D& polygon);
    // Takes the polygon's outline in place of the one held, keeping the storage: a walk
    // after walk reuses it.
    void Assign(const Polygon_2D& polygon);

    std::size_t EdgeCount() const { return m_points.empty() ? 0 : m_points.size() - 1; }
    const Vector_2D& Point(std::size_t i) const { return m_points[i]; }

    // Calls visit(i) for the edges that may come near the levels from low to high, in
    // ascending order, until visit returns false.
    template <typename Visit>
    void VisitEdgesNear(double low, double high, Visit visit) const
    {
        const EdgeBands::Range levels = m_levels.BandsNear(low, high);
        for (std::size_t word = 0; word < m_levels.WordsPerBand(); ++word)
            if (!VisitMarked(word, m_levels.Marks(levels, word), visit))
                return;
    }

    // The same for the edges that may come near the box from minCorner to maxCorner.
    template <typename Visit>
    void VisitEdgesNear(const Vector_2D& minCorner, const Vector_2D& maxCorner, Visit visit) const
    {
        const EdgeBands::Range levels = m_levels.BandsNear(minCorner.m_y, maxCorner.m_y);
        const EdgeBands::Range columns = m_columns.BandsNear(minCorner.m_x, maxCorner.m_x);
        for (std::size_t word = 0; word < m_levels.WordsPerBand(); ++word)
            if (!VisitMarked(word, m_levels.Marks(levels, word) & m_columns.Marks(columns, word), visit))
                return;
    }

private:
    template <typename Visit>
    static bool VisitMarked(std::size_t word, std::uint64_t marks, Visit& visit)
    {
        for (; marks != 0; marks &= marks - 1)
            if (!visit(word * 64 + static_cast<std::size_t>(std::countr_zero(marks))))
                return false;
        return true;
    }

    std::vector<Vector_2D> m_points;
    EdgeBands m_levels;
    EdgeBands m_columns;
};

}  // namespace clipora
