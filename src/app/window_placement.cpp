/*
 * Sizes a rectangle at the origin, then centres it: 1920x1080 gives 1440x810.
 */
#include "app/window_placement.h"

namespace clipora {

QRect NormalGeometry(const QRect& workArea)
{
    QRect normal(QPoint(0, 0), workArea.size() * 3 / 4);
    normal.moveCenter(workArea.center());
    return normal;
}

}  // namespace clipora
