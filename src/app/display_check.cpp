#include "app/display_check.h"

#include <cstdlib>
#include <string_view>

#include "app/x11_display.h"

namespace clipora {

namespace {

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The first plugin of QT_QPA_PLATFORM ("xcb", "wayland;xcb", "offscreen:fontengine=..").
std::string_view RequestedPlatform()
{
    std::string_view platform = Environment("QT_QPA_PLATFORM");
    platform = platform.substr(0, platform.find(';'));
    return platform.substr(0, platform.find(':'));
}

}  // namespace

std::optional<std::string> MissingDisplayReason()
{
    const std::string_view platform = RequestedPlatform();
    if (platform.empty() || platform == "xcb") {
        if (Environment("DISPLAY").empty()) {
            return std::string("no display: DISPLAY is not set");
        }
        if (!CanOpenX11Display()) {
            return "cannot connect to the X display '" + std::string(Environment("DISPLAY")) + "'";
        }
        return std::nullopt;
    }
    if (platform == "wayland" && Environment("WAYLAND_DISPLAY").empty()) {
        return std::string("no display: WAYLAND_DISPLAY is not set");
    }
    // offscreen, vnc, eglfs and the like open no window of the desktop's; Qt reports
    // their own failures.
    return std::nullopt;
}

}  // namespace clipora
