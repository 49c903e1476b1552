#include "app/lock_indicators.h"

#include "app/x11_display.h"

// Xlib last: its macros would rename Qt's identifiers.
#include <X11/XKBlib.h>

namespace clipora {

std::optional<LockIndicators> ReadLockIndicators()
{
    Display* display = QtX11Display();
    if (display == nullptr) {
        return std::nullopt;
    }
    unsigned int state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) {
        return std::nullopt;
    }
    // The standard keymaps put Caps Lock on indicator 0 and Num Lock on indicator 1.
    return LockIndicators{(state & 0x1U) != 0, (state & 0x2U) != 0};
}

}  // namespace clipora
