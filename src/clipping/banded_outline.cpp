#include "clipping/banded_outline.h"

#include <algorithm>
#include <cmath>

namespace clipora {

namespace {

// More bands than edges, or than one word of marks per edge can use, gain little.
constexpr std::size_t MAX_BANDS = 64;
// Wider than the walk's reach of two tolerances, plus far more than the rounding of
// the walk's sums at that magnitude, so no edge the walk could accept is left out.
double BandMargin(double y) { return 3.0 * TOLERANCE_2D + std::fabs(y) * 1e-12; }

}  // namespace

BandedOutline::BandedOutline(const Polygon_2D& polygon)
{
    const VertexRing& ring = polygon.m_vertices;
    if (ring.empty())
        return;
    m_points.reserve(ring.size() + 1);
    for (const VertexPtr& vertex : ring)
        m_points.push_back(*vertex);
    m_points.push_back(m_points.front());

    const auto [lowest, highest] = std::minmax_element(
        m_points.begin(), m_points.end(), [](const Vector_2D& p, const Vector_2D& q) { return p.m_y < q.m_y; });
    const double height = highest->m_y - lowest->m_y;
    const std::size_t edges = EdgeCount();
    if (std::isfinite(height) && height > 0.0) {
        m_bandCount = std::min(edges, MAX_BANDS);
        m_bottom = lowest->m_y;
        m_bandsPerUnit = static_cast<double>(m_bandCount) / height;
    }
    m_wordsPerBand = (edges + 63) / 64;
    m_marks.assign(m_bandCount * m_wordsPerBand, 0);
    for (std::size_t i = 0; i < edges; ++i) {
        const double bottom = std::min(m_points[i].m_y, m_points[i + 1].m_y);
        const double top = std::max(m_points[i].m_y, m_points[i + 1].m_y);
        const double low = bottom - BandMargin(bottom);
        const double high = top + BandMargin(top);
        const bool ordered = low <= high;
        const std::size_t last = ordered ? BandOf(high) : m_bandCount - 1;
        for (std::size_t band = ordered ? BandOf(low) : 0; band <= last; ++band)
            m_marks[band * m_wordsPerBand + i / 64] |= std::uint64_t{1} << (i % 64);
    }
}

std::size_t BandedOutline::BandOf(double y) const
{
    // Monotonic in y, so overlapping level ranges meet in at least one band.
    const double t = (y - m_bottom) * m_bandsPerUnit;
    if (!(t > 0.0))
        return 0;
    if (t >= static_cast<double>(m_bandCount - 1))
        return m_bandCount - 1;
    return static_cast<std::size_t>(t);
}

}  // namespace clipora
