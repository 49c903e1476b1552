#pragma once

#include <optional>

namespace clipora {

struct LockIndicators {
    bool capsLock = false;
    bool numLock = false;
};

// The keyboard's Caps Lock and Num Lock lights, read from the X server Qt is connected
// to; nothing when the application does not run on xcb.
std::optional<LockIndicators> ReadLockIndicators();

}  // namespace clipora
