#include "view/polygon_spans.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace clipora {

void ForEachSpan(std::span<const QPointF> points, const QRect& bounds,
                 const std::function<void(int y, int x0, int x1)>& span)
{
    if (points.size() < 3 || bounds.isEmpty())
        return;
    double top = points.front().y();
    double bottom = top;
    for (const QPointF& p : points) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // Rows whose centre y + 0.5 lies in [top, bottom).
    const int firstRow = std::max(bounds.top(), static_cast<int>(std::ceil(top - 0.5)));
    const int endRow = std::min(bounds.bottom() + 1, static_cast<int>(std::ceil(bottom - 0.5)));

    struct Edge {
        double yFrom;  // the edge covers rows whose centre lies in [yFrom, yTo)
        double yTo;
        double xAtFrom;
        double slope;  // dx / dy
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    const QPointF* previous = &points.back();
    for (const QPointF& p : points) {
        const QPointF& a = *previous;
        previous = &p;
        if (a.y() == p.y())
            continue;  // a horizontal edge crosses no row centre
        const QPointF& upper = a.y() < p.y() ? a : p;
        const QPointF& lower = a.y() < p.y() ? p : a;
        edges.push_back({upper.y(), lower.y(), upper.x(), (lower.x() - upper.x()) / (lower.y() - upper.y())});
    }

    std::vector<double> crossings;
    crossings.reserve(edges.size());
    for (int y = firstRow; y < endRow; ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        // Half-open in y, so a vertex between two edges counts once.
        for (const Edge& e : edges) {
            if (centre < e.yFrom || centre >= e.yTo)
                continue;
            // Insertion keeps the few crossings of a row sorted as they come.
            const double x = e.xAtFrom + (centre - e.yFrom) * e.slope;
            crossings.push_back(x);
            for (std::size_t i = crossings.size() - 1; i > 0 && crossings[i - 1] > x; --i) {
                std::swap(crossings[i - 1], crossings[i]);
            }
        }
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Pixels whose centre x + 0.5 lies in [left, right).
            const int x0 = std::max(bounds.left(), static_cast<int>(std::ceil(crossings[i] - 0.5)));
            const int x1 = std::min(bounds.right() + 1, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)));
            if (x0 < x1)
                span(y, x0, x1);
        }
    }
}

}  // namespace clipora
