/*
 * Hands out the X11 display Qt itself uses, or null without an application or on another platform.
 */
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include "app/x11_display.h"

namespace clipora {

Display* QtX11Display()
{
    const auto* x11 =
        qGuiApp == nullptr ? nullptr : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

}  // namespace clipora
