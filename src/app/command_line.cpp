#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "app/app_version.h"

namespace clipora {

namespace {

std::optional<std::uint32_t> ParseSeed(const QString& text)
{
    bool ok = false;
    // Base 10 only, and no sign: toULongLong would read "-1" as a huge value.
    if (text.isEmpty() || !text.front().isDigit()) {
        return std::nullopt;
    }
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

CommandLine Malformed(const QString& program, const QString& error)
{
    CommandLine result;
    result.outcome = CommandLine::Outcome::Malformed;
    result.text = (program + QStringLiteral(": ") + error + QLatin1Char('\n') + QStringLiteral("Usage: ") +
                   program + QStringLiteral(" [--seed N] [--help] [--version]\n"))
                      .toStdString();
    return result;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    const QString program =
        arguments.isEmpty() ? QStringLiteral("clipora") : QFileInfo(arguments.front()).fileName();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Clipora: a demonstration of Weiler-Atherton polygon clipping."));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed the random scenes with N (0 to 4294967295) "
                                                       "instead of the time, so the same scenes come again."),
                                        QStringLiteral("N"));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    parser.addOptions({seedOption, helpOption, versionOption});

    if (!parser.parse(arguments)) {
        return Malformed(program, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Malformed(
            program, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    }

    CommandLine result;
    if (parser.isSet(helpOption)) {
        result.outcome = CommandLine::Outcome::ShowHelp;
        result.text = (QStringLiteral("Usage: ") + program + QStringLiteral(" [options]\n") +
                       parser.applicationDescription() + QStringLiteral("\n\nOptions:\n") +
                       QStringLiteral("  --seed <N>     ") + seedOption.description() + QLatin1Char('\n') +
                       QStringLiteral("  -h, --help     ") + helpOption.description() + QLatin1Char('\n') +
                       QStringLiteral("  -v, --version  ") + versionOption.description() + QLatin1Char('\n'))
                          .toStdString();
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.outcome = CommandLine::Outcome::ShowVersion;
        result.text = std::string(APP_NAME) + ' ' + APP_VERSION + '\n';
        return result;
    }
    if (parser.isSet(seedOption)) {
        const QString value = parser.value(seedOption);
        result.seed = ParseSeed(value);
        if (!result.seed) {
            return Malformed(
                program,
                QStringLiteral("Invalid value '%1' for --seed: expected a whole number from 0 to 4294967295.")
                    .arg(value));
        }
    }
    return result;
}

int ExitStatusOf(CommandLine::Outcome outcome) { return outcome == CommandLine::Outcome::Malformed ? 2 : 0; }

}  // namespace clipora
