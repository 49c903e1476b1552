#pragma once

#include <QPoint>

#include <functional>

namespace clipora {

// The pixels of a one-pixel line from `from` up to, but not including, `to`, in order
// (Bresenham). Leaving the end out lets the segments of a path meet without painting
// a join twice, which a mix mode such as NOT-XOR would undo.
void ForEachLinePixel(QPoint from, QPoint to, const std::function<void(int x, int y)>& pixel);

}  // namespace clipora
