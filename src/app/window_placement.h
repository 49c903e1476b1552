#pragma once

#include <QRect>

namespace clipora {

// The main window's normal (not maximised) geometry in a work area: three quarters of
// it each way, centred, so the title bar is on the screen and the window can be moved.
QRect NormalGeometry(const QRect& workArea);

}  // namespace clipora
