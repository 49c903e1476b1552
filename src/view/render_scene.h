#pragma once

#include <QImage>

#include "geometry/color.h"
#include "geometry/rect.h"

namespace clipora {

inline constexpr COLORREF BACKGROUND_COLOR = 0xDDF5FF;  // red 255, green 245, blue 221

// One frame into the back buffer: the area filled with the background, then every
// scene polygon drawn at its position, in list order.
void RenderScene(QImage& backBuffer, const RECT& area);

}  // namespace clipora
