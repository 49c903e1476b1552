#include "clipping/banded_outline.h"

#include <algorithm>
#include <cmath>

namespace clipora {

namespace {

// Two bands per edge leave few edges visited away from the queried levels; more, or
// more than one word of marks per edge can use, cost more to gather than they spare.
constexpr std::size_t BANDS_PER_EDGE = 2;
constexpr std::size_t MAX_BANDS = 64;

// Wider than the walk's reach of two tolerances, plus far more than the rounding of
// the walk's sums at that magnitude, so no edge the walk could accept is left out.
double BandMargin(double value) { return 3.0 * TOLERANCE_2D + std::fabs(value) * 1e-12; }

}  // namespace

EdgeBands::EdgeBands(const std::vector<Vector_2D>& points, double Vector_2D::*coordinate)
{
    Assign(points, coordinate);
}

void EdgeBands::Assign(const std::vector<Vector_2D>& points, double Vector_2D::*coordinate)
{
    m_origin = 0.0;
    m_bandsPerUnit = 0.0;
    m_bandCount = 1;
    m_wordsPerBand = 0;
    m_marks.clear();
    if (points.empty())
        return;
    const std::size_t edges = points.size() - 1;
    const auto [lowest, highest] =
        std::minmax_element(points.begin(), points.end(),
                            [&](const auto& p, const auto& q) { return p.*coordinate < q.*coordinate; });
    const double extent = (*highest).*coordinate - (*lowest).*coordinate;
    if (std::isfinite(extent) && extent > 0.0) {
        m_bandCount = std::min(BANDS_PER_EDGE * edges, MAX_BANDS);
        m_origin = (*lowest).*coordinate;
        m_bandsPerUnit = static_cast<double>(m_bandCount) / extent;
    }
    m_wordsPerBand = (edges + 63) / 64;
    // Each edge's bit is flipped in the first of its bands and in the one past its last
    // (a spare row past the end takes those of the top band), so a running exclusive or
    // up the bands sets it in its bands alone, at a cost that does not grow with their span.
    m_marks.assign((m_bandCount + 1) * m_wordsPerBand, 0);
    for (std::size_t i = 0; i < edges; ++i) {
        const double low = std::min(points[i].*coordinate, points[i + 1].*coordinate);
        const double high = std::max(points[i].*coordinate, points[i + 1].*coordinate);
        const Range bands = BandsNear(low - BandMargin(low), high + BandMargin(high));
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        m_marks[bands.first * m_wordsPerBand + i / 64] ^= bit;
        m_marks[(bands.last + 1) * m_wordsPerBand + i / 64] ^= bit;
    }
    // The running value of each word stays in a register rather than waiting on the
    // store of the band below.
    for (std::size_t word = 0; word < m_wordsPerBand; ++word) {
        std::uint64_t running = 0;
        for (std::size_t k = word; k < m_bandCount * m_wordsPerBand; k += m_wordsPerBand) {
            running ^= m_marks[k];
            m_marks[k] = running;
        }
    }
}

BandedOutline::BandedOutline(const Polygon_2D& polygon) { Assign(polygon); }

void BandedOutline::Assign(const Polygon_2D& polygon)
{
    const VertexRing& ring = polygon.m_vertices;
    m_points.clear();
    if (!ring.empty()) {
        m_points.reserve(ring.size() + 1);
        for (const VertexPtr& vertex : ring)
            m_points.push_back(*vertex);
        m_points.push_back(m_points.front());
    }
    m_levels.Assign(m_points, &Vector_2D::m_y);
    m_columns.Assign(m_points, &Vector_2D::m_x);
}

}  // namespace clipora
