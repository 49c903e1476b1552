#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace clipora {

// Tells the user that a command or an animation step failed; the program goes on.
using FaultReporter = std::function<void(QWidget* parent, const QString& message)>;

// Installs a reporter and returns the one it replaces; an empty one restores the
// default: a warning box, or a line on stderr on the offscreen platform, where no
// one could close a box.
FaultReporter SetFaultReporter(FaultReporter reporter);
void ReportFault(QWidget* parent, const QString& message);

// Runs commands and animation steps so that a std::invalid_argument escaping them
// is reported and goes no further. A failing step would fail again on every tick,
// so it is reported once until the next command; and no report opens while another
// is still on screen, whose event loop keeps the ticks coming.
class FaultGuard {
public:
    explicit FaultGuard(QWidget* parent) : m_parent(parent) {}

    void RunCommand(const std::function<void()>& command);
    void RunTick(const std::function<void()>& step);

private:
    // False when the report was dropped because another one is open.
    bool Report(const char* what);

    QWidget* m_parent;
    bool m_reportOpen = false;
    bool m_tickFaultReported = false;
};

}  // namespace clipora
