#pragma once

#include <optional>

namespace clipora {

// Whether a window manager runs on the X server Qt is connected to (one that announces
// itself as the desktop standard asks); nothing when the application is not on xcb.
std::optional<bool> WindowManagerRunning();

}  // namespace clipora
