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

}  // namespace clipora
