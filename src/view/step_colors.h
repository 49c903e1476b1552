#pragma once

#include <QColor>

namespace clipora {

// The step-through's marks and lines; the legend shows the same colours.
inline const QColor ENTRY_MARK_COLOR(0, 160, 0);      // green circle: a enters b
inline const QColor EXIT_MARK_COLOR(255, 128, 0);     // orange square: a leaves b
inline const QColor TOUCH_MARK_COLOR(255, 255, 255);  // white diamond: the boundaries only touch
inline const QColor OUTSIDE_STRETCH_COLOR(90, 90, 90);
inline const QColor SHARED_STRETCH_COLOR(150, 75, 0);
inline const QColor CHAIN_COLOR_A(255, 0, 255);  // a's inside chains, as the magenta outline
inline const QColor CHAIN_COLOR_B(0, 255, 255);  // b's inside chains, as the cyan chains
inline const QColor JOIN_COLOR(255, 255, 0);
inline const QColor HALO_COLOR(0, 0, 0);
inline const QColor INPUT_COLOR_A(255, 0, 0);
inline const QColor INPUT_COLOR_B(0, 0, 255);

}  // namespace clipora
