#pragma once

namespace clipora {

// While the application object is being constructed, turns a fatal failure of Qt's
// platform start-up into one line on stderr and exit status 1 instead of an abort.
// Qt's own messages of that time are held back and passed on once it has started.
class StartupGuard {
public:
    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;
};

}  // namespace clipora
