#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

#include "app/clipora_app.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/headless_export.h"
#include "app/startup_guard.h"

int main(int argc, char** argv)
{
    using namespace clipora;

    // Options are read before Qt starts, so --help and --version work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (commandLine.outcome != CommandLine::Outcome::Run) {
        std::FILE* out = commandLine.outcome == CommandLine::Outcome::Malformed ? stderr : stdout;
        std::fputs(commandLine.text.c_str(), out);
        return ExitStatusOf(commandLine.outcome);
    }

    if (commandLine.Exporting()) {
        if (commandLine.step > 0) {
            // A step's labels need fonts, which only a GUI application has; the offscreen
            // platform gives one without a display, whatever the environment asks for.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            return RunHeadlessExport(commandLine);
        }
        QCoreApplication app(argc, argv);
        return RunHeadlessExport(commandLine);
    }

    if (const std::optional<std::string> reason = MissingDisplayReason()) {
        std::fprintf(stderr, "clipora: cannot open the window: %s\n", reason->c_str());
        return 1;
    }

    std::optional<StartupGuard> guard(std::in_place);
    CCliporaApp app(argc, argv);
    guard.reset();

    app.InitInstance(commandLine.seed, commandLine.sceneFile, commandLine.operation);
    const int status = app.exec();
    app.ExitInstance();
    return status;
}
