/*
 * Probes the X server with a short-lived connection.
 */
#include "app/x11_display.h"

#include <X11/Xlib.h>

namespace clipora {

bool CanOpenX11Display()
{
    // A null name makes Xlib read $DISPLAY.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

}  // namespace clipora
