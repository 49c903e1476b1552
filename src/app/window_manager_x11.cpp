#include "app/window_manager.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Xlib last: its macros would rename Qt's identifiers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace clipora {

namespace {

// The window that `owner`'s _NET_SUPPORTING_WM_CHECK names; 0 when there is none.
Window SupportingWindow(Display* display, Window owner, Atom check)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        named = *reinterpret_cast<Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

}  // namespace

std::optional<bool> WindowManagerRunning()
{
    const auto* x11 =
        qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 == nullptr ? nullptr : x11->display();
    if (display == nullptr) {
        return std::nullopt;
    }
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) {
        return false;  // no client has ever named the atom, so no manager announced itself
    }
    // A manager that died leaves the root's property behind; a live one's window names
    // itself too.
    const Window named = SupportingWindow(display, DefaultRootWindow(display), check);
    return named != 0 && SupportingWindow(display, named, check) == named;
}

}  // namespace clipora
