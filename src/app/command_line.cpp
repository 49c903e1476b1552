/*
 * Turns the program's arguments into a CommandLine without printing or exiting itself.
 * ParseCommandLine goes through fixed stages: syntax, help and version, seed and operation, the
 * scene file, then the options that need --export. The first problem ends it through Malformed,
 * which returns a fresh result holding only the error and the usage line. Numbers pass through
 * ParseUnsigned, and ParseSeed and ParseCount add the range checks. ExitStatusOf gives the status
 * for a run that ends after the text.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "app/app_version.h"

namespace clipora {

namespace {

// Base 10 only, and no sign: toULongLong would read "-1" as a huge value.
std::optional<qulonglong> ParseUnsigned(const QString& text)
{
    // Also turns away a plus sign and leading blanks, which toULongLong would accept.
    if (text.isEmpty() || !text.front().isDigit())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    // ok is false for trailing characters, as in 12x, and for values too large for 64 bits, so
    // neither yields a partial number.
    return ok ? std::optional<qulonglong>(value) : std::nullopt;
}

std::optional<std::uint32_t> ParseSeed(const QString& text)
{
    const std::optional<qulonglong> value = ParseUnsigned(text);
    // Checked before the narrowing cast, which would turn 4294967296 into 0.
    if (!value || *value > UINT32_MAX)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

// A whole number from `smallest` to `largest`.
std::optional<int> ParseCount(const QString& text, int smallest, int largest)
{
    // Neither bound may be negative: cast to unsigned, a bound of -1 would become a huge number.
    // The value is compared in 64 bits and cast to int only once it is known to be at most
    // largest.
    const std::optional<qulonglong> value = ParseUnsigned(text);
    if (!value || *value < static_cast<qulonglong>(smallest) || *value > static_cast<qulonglong>(largest))
        return std::nullopt;
    return static_cast<int>(*value);
}

// The names --operation takes, in the menu's order.
QString OperationNames()
{
    QStringList names;
    for (const SceneOperation operation : ALL_OPERATIONS)
        names.append(QString::fromStdString(OperationName(operation)));
    return names.join(QStringLiteral(", "));
}

// Limits each side on its own, not the area.
constexpr int LARGEST_PICTURE_SIDE = 16384;
// Shared by --steps and --step as a bound on what is read; the real number of steps in a
// step-through depends on the scene and is not known here.
constexpr int MOST_STEPS = 1000000;

CommandLine Malformed(const QString& program, const QString& error)
{
    // Starts from defaults, so a seed, operation or path read before the error does not reach the
    // caller.
    CommandLine result;
    result.outcome = CommandLine::Outcome::Malformed;
    result.text =
        (program + QStringLiteral(": ") + error + QLatin1Char('\n') + QStringLiteral("Usage: ") + program +
         QStringLiteral(" [--seed N] [--operation NAME] [FILE.json] [--export FILE.png|.svg|.jpg|... "
                        "[--steps K] [--clip|--step "
                        "S] [--size WxH]]"
                        " [--help] [--version]\n"))
            .toStdString();
    return result;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    // Only the file name is shown in messages, without its directory; an empty list falls back to
    // a fixed name.
    const QString program =
        arguments.isEmpty() ? QStringLiteral("clipora") : QFileInfo(arguments.front()).fileName();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Clipora: a demonstration of Weiler-Atherton polygon clipping."));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed the random scenes with N (0 to 4294967295) "
                                                       "instead of the time, so the same scenes come again."),
                                        QStringLiteral("N"));
    const QCommandLineOption operationOption(
        QStringLiteral("operation"),
        QStringLiteral("Clip with NAME: %1 (intersection unless given); the window's Edit > "
                       "Operation chooses another.")
            .arg(OperationNames()),
        QStringLiteral("NAME"));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QStringLiteral("Write a picture of the scene to FILE, in the format its extension names "
                       "(.svg, or one Qt writes: .png, .jpg, .bmp, ...), without opening a window, "
                       "then exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption stepsOption(
        QStringLiteral("steps"), QStringLiteral("With --export: turn the scene K animation steps first."),
        QStringLiteral("K"));
    const QCommandLineOption clipOption(QStringLiteral("clip"),
                                        QStringLiteral("With --export: Start Clipping after the steps."));
    const QCommandLineOption stepOption(
        QStringLiteral("step"),
        QStringLiteral("With --export: show step S (from 1) of the step-through after the "
                       "steps, with its marks and labels; not with --clip."),
        QStringLiteral("S"));
    const QCommandLineOption sizeOption(
        QStringLiteral("size"), QStringLiteral("With --export: the picture's size, 1024x768 unless given."),
        QStringLiteral("WxH"));
    parser.addOptions({seedOption, operationOption, exportOption, stepsOption, clipOption, stepOption,
                       sizeOption, helpOption, versionOption});

    // parse() only reports an error, where process() would print it and exit, so the caller keeps
    // control of output and exit status. It does not judge values: those are read as text further
    // down.
    if (!parser.parse(arguments)) {
        return Malformed(program, parser.errorText());
    }
    // Comes before help, so --help with two file names is still malformed.
    if (parser.positionalArguments().size() > 1) {
        return Malformed(program, QStringLiteral("Unexpected argument '%1': one scene file at most.")
                                      .arg(parser.positionalArguments().at(1)));
    }

    CommandLine result;
    // Tested before any value is checked, so --help --seed abc shows the help instead of an error.
    // Help also wins over --version.
    if (parser.isSet(helpOption)) {
        result.outcome = CommandLine::Outcome::ShowHelp;
        result.text =
            (QStringLiteral("Usage: ") + program + QStringLiteral(" [options]\n") +
             parser.applicationDescription() + QStringLiteral("\n\nOptions:\n") +
             QStringLiteral("  --seed <N>     ") + seedOption.description() + QLatin1Char('\n') +
             QStringLiteral("  --operation <NAME>  ") + operationOption.description() + QLatin1Char('\n') +
             QStringLiteral("  FILE.json      Open this scene at start (the README describes the "
                            "format).\n") +
             QStringLiteral("  --export <FILE>  ") + exportOption.description() + QLatin1Char('\n') +
             QStringLiteral("  --steps <K>    ") + stepsOption.description() + QLatin1Char('\n') +
             QStringLiteral("  --clip         ") + clipOption.description() + QLatin1Char('\n') +
             QStringLiteral("  --step <S>     ") + stepOption.description() + QLatin1Char('\n') +
             QStringLiteral("  --size <WxH>   ") + sizeOption.description() + QLatin1Char('\n') +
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
        // When an option is repeated, value() gives the last one, so --seed 1 --seed 2 means 2.
        const QString value = parser.value(seedOption);
        result.seed = ParseSeed(value);
        if (!result.seed) {
            return Malformed(
                program,
                QStringLiteral("Invalid value '%1' for --seed: expected a whole number from 0 to 4294967295.")
                    .arg(value));
        }
    }
    if (parser.isSet(operationOption)) {
        const QString value = parser.value(operationOption);
        const std::optional<SceneOperation> operation = OperationNamed(value.toStdString());
        if (!operation) {
            // The two-argument arg() fills both markers at once, so a %2 typed by the user is
            // printed as it stands.
            return Malformed(program,
                             QStringLiteral("Invalid value '%1' for --operation: expected one of %2.")
                                 .arg(value, OperationNames()));
        }
        result.operation = *operation;
    }
    if (!parser.positionalArguments().isEmpty())
        result.sceneFile = parser.positionalArguments().front();

    // Without --export the run is complete here. The options that only shape a picture are
    // refused, not ignored, and when several are given only the first in this list is named.
    if (!parser.isSet(exportOption)) {
        for (const QCommandLineOption* option : {&stepsOption, &clipOption, &stepOption, &sizeOption}) {
            if (parser.isSet(*option)) {
                return Malformed(
                    program, QStringLiteral("--%1 works with --export only.").arg(option->names().front()));
            }
        }
        return result;
    }
    // Its extension is judged by the export itself, once Qt's image writers can be asked.
    result.exportPath = parser.value(exportOption);
    if (parser.isSet(stepOption)) {
        // The step-through shows the clip as it is made; a finished clip is its last step.
        if (parser.isSet(clipOption)) {
            return Malformed(program, QStringLiteral("--step and --clip contradict each other: --step "
                                                     "shows the clip being made, --clip the clip made; "
                                                     "the last step shows the finished pieces."));
        }
        // Starts at 1 because 0 in the result stands for no step-through.
        const std::optional<int> step = ParseCount(parser.value(stepOption), 1, MOST_STEPS);
        if (!step) {
            return Malformed(program,
                             QStringLiteral("Invalid value '%1' for --step: expected a whole number "
                                            "from 1 to the number of steps of the scene's step-through.")
                                 .arg(parser.value(stepOption)));
        }
        result.step = *step;
    }
    if (parser.isSet(stepsOption)) {
        // 0 is allowed and equals the default, a picture of the scene before any animation step.
        const std::optional<int> steps = ParseCount(parser.value(stepsOption), 0, MOST_STEPS);
        if (!steps) {
            return Malformed(program,
                             QStringLiteral("Invalid value '%1' for --steps: expected a whole number "
                                            "from 0 to %2.")
                                 .arg(parser.value(stepsOption))
                                 .arg(MOST_STEPS));
        }
        result.steps = *steps;
    }
    // With a step set this is false, since --step together with --clip was refused above.
    result.clip = parser.isSet(clipOption);
    if (parser.isSet(sizeOption)) {
        const QStringList sides = parser.value(sizeOption).split(QLatin1Char('x'));
        // 1024x768 splits into two sides; 1024X768 gives one and 1x2x3 three, so the size test
        // refuses both before an index is used. In 1024x the second side is empty, which
        // ParseUnsigned refuses.
        const std::optional<int> width =
            sides.size() == 2 ? ParseCount(sides[0], 1, LARGEST_PICTURE_SIDE) : std::nullopt;
        const std::optional<int> height =
            sides.size() == 2 ? ParseCount(sides[1], 1, LARGEST_PICTURE_SIDE) : std::nullopt;
        if (!width || !height) {
            return Malformed(program,
                             QStringLiteral("Invalid value '%1' for --size: expected WxH, each from 1 "
                                            "to %2, such as 1024x768.")
                                 .arg(parser.value(sizeOption))
                                 .arg(LARGEST_PICTURE_SIDE));
        }
        // Set only once both sides are valid; without --size the defaults of 1024 and 768 remain.
        result.width = *width;
        result.height = *height;
    }
    return result;
}

// A command line that cannot be read ends with 2; help and version requests count as success.
int ExitStatusOf(CommandLine::Outcome outcome) { return outcome == CommandLine::Outcome::Malformed ? 2 : 0; }

}  // namespace clipora
