#pragma once

namespace clipora {

// Whether an X server answers at $DISPLAY. Kept apart from Qt code: Xlib's macros
// (None, Bool, Status...) clash with Qt's names.
bool CanOpenX11Display();

}  // namespace clipora

// Xlib's Display, without Xlib's header.
using Display = struct _XDisplay;

namespace clipora {

// The X display the running Qt application is connected to; null when it is not on xcb.
Display* QtX11Display();

}  // namespace clipora
