/*
 * Runs callbacks and turns a std::invalid_argument that escapes them into a message for the
 * installed reporter or, without one, the default. Other exceptions pass through. Commands and
 * ticks share the flag that stops a second report from opening over the first, and each command
 * also lifts the silence on repeated tick faults.
 */
#include "view/fault_report.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QtGlobal>

#include <stdexcept>
#include <utility>

namespace clipora {

namespace {

void ReportByDefault(QWidget* parent, const QString& message)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qWarning("%s", qUtf8Printable(message));
        return;
    }
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), message);
}

FaultReporter& InstalledReporter()
{
    // Built on first use, so a reporter can be installed even during static initialisation.
    static FaultReporter reporter;
    return reporter;
}

}  // namespace

FaultReporter SetFaultReporter(FaultReporter reporter)
{
    return std::exchange(InstalledReporter(), std::move(reporter));
}

void ReportFault(QWidget* parent, const QString& message)
{
    const FaultReporter& reporter = InstalledReporter();
    if (reporter) {
        reporter(parent, message);
    } else {
        ReportByDefault(parent, message);
    }
}

void FaultGuard::RunCommand(const std::function<void()>& command)
{
    m_tickFaultReported = false;
    try {
        command();
    } catch (const std::invalid_argument& fault) {
        Report(fault.what());
    }
}

void FaultGuard::RunTick(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::invalid_argument& fault) {
        // A report dropped because another is open leaves the flag false, so a later failing tick
        // tries again.
        if (!m_tickFaultReported)
            m_tickFaultReported = Report(fault.what());
    }
}

bool FaultGuard::Report(const char* what)
{
    if (m_reportOpen)
        return false;
    m_reportOpen = true;
    ReportFault(m_parent,
                QCoreApplication::translate("clipora::FaultGuard", "The command could not be completed:\n%1")
                    .arg(QString::fromUtf8(what)));
    m_reportOpen = false;
    return true;
}

}  // namespace clipora
