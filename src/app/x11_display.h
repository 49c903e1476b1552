#pragma once

namespace clipora {

// Whether an X server answers at $DISPLAY. Kept apart from Qt code: Xlib's macros
// (None, Bool, Status...) clash with Qt's names.
bool CanOpenX11Display();

}  // namespace clipora
