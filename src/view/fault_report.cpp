#include "view/fault_report.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QtGlobal>

#include <utility>

namespace clipora {

namespace {

void ReportByDefault(QWidget* parent, const QString& message) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qWarning("%s", qUtf8Printable(message));
        return;
    }
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), message);
}

FaultReporter& InstalledReporter() {
    static FaultReporter reporter;
    return reporter;
}

}  // namespace

FaultReporter SetFaultReporter(FaultReporter reporter) {
    return std::exchange(InstalledReporter(), std::move(reporter));
}

void ReportFault(QWidget* parent, const QString& message) {
    const FaultReporter& reporter = InstalledReporter();
    if (reporter) {
        reporter(parent, message);
    } else {
        ReportByDefault(parent, message);
    }
}

}  // namespace clipora
