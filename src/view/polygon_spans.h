#pragma once

#include <QPointF>
#include <QRect>

#include <functional>
#include <span>

namespace clipora {

// Scan-converts a closed polygon by the even-odd rule: for each row of `bounds`,
// `span(y, x0, x1)` receives each run of pixels [x0, x1) whose centres lie inside.
// A centre on a left or top edge is inside, on a right or bottom edge outside, so
// polygons that share an edge never both cover a pixel.
void ForEachSpan(std::span<const QPointF> points, const QRect& bounds,
                 const std::function<void(int y, int x0, int x1)>& span);

}  // namespace clipora
