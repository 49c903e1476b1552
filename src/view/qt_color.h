/*
 * Converts a COLORREF channel by channel into an opaque QColor.
 */
#pragma once

#include <QColor>

#include "geometry/color.h"

namespace clipora {

inline QColor ToQColor(COLORREF color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

}  // namespace clipora
