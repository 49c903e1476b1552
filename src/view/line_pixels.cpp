/*
 * Walks from one point to the other in integers, an error term deciding whether x, y or both
 * advance.
 */
#include "view/line_pixels.h"

#include <cstdlib>

namespace clipora {

void ForEachLinePixel(QPoint from, QPoint to, const std::function<void(int x, int y)>& pixel)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    // From (0,0) to (3,1) this starts at 2 and the pixels are (0,0), (1,0), (2,1).
    int error = dx + dy;
    int x = from.x();
    int y = from.y();
    while (x != to.x() || y != to.y()) {
        pixel(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace clipora
