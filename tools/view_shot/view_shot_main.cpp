// Shows the view in a real window with a fixed seed and either photographs the
// screen (two polygons, then the clipped scene, or the step-through of the clip) with
// ImageMagick's `import`, or lets the animation play and prints the process's CPU
// share meanwhile.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "view/child_view.h"

namespace {

using clipora::CChildView;

// Waits until what the view painted has reached the X server, then lets `import`
// read the whole screen.
bool TakeScreenshot(const QString& path)
{
    QApplication::processEvents();
    QGuiApplication::sync();
    const int status = QProcess::execute(QStringLiteral("import"),
                                         {QStringLiteral("-window"), QStringLiteral("root"), path});
    if (status != 0)
        std::fprintf(stderr, "import failed for %s\n", qUtf8Printable(path));
    return status == 0;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void PrintGeometry(const CChildView& view)
{
    const QPoint origin = view.mapToGlobal(QPoint(0, 0));
    std::printf("view %d %d %d %d\n", origin.x(), origin.y(), view.width(), view.height());
}

// Screenshots of the still scene: the two polygons, the clipping result, and the
// drifting pieces halfway out.
void ShootScenes(CChildView& view, const QString& directory)
{
    view.OnPlay();  // builds the scene
    view.OnPlay();  // and holds it still for the picture
    view.RepaintNow();
    bool ok = TakeScreenshot(QDir(directory).filePath(QStringLiteral("view_shot_two_polygons.png")));
    view.OnStartClipping();  // stopped, so the pieces stay on the clip result
    view.RepaintNow();
    ok = TakeScreenshot(QDir(directory).filePath(QStringLiteral("view_shot_clipped.png"))) && ok;
    for (int step = 0; step < 15; ++step)
        view.OnNextScene();  // the pieces halfway out
    ok = TakeScreenshot(QDir(directory).filePath(QStringLiteral("view_shot_drifting.png"))) && ok;
    PrintGeometry(view);
    QApplication::exit(ok ? 0 : 1);
}

// Walks the step-through of the seeded scene's clip forward, photographing the last
// crossing step, the first step with a collected chain and the finished pieces, and
// prints each crossing's mark colour and position on the screen for the checks.
void ShootClipSteps(CChildView& view, const QString& directory)
{
    view.OnPlay();  // builds the scene
    view.OnStepClipForward();
    const clipora::ClipStepThrough* steps = view.ClipSteps();
    if (steps == nullptr) {
        std::fprintf(stderr, "the step-through did not begin\n");
        QApplication::exit(1);
        return;
    }
    const auto shoot = [&](const char* name) {
        view.RepaintNow();
        return TakeScreenshot(QDir(directory).filePath(QString::fromLatin1(name)));
    };
    const auto forwardWhile = [&](const std::function<bool(const clipora::ClipStep&)>& more) {
        while (!steps->AtLast() && more(steps->steps[steps->index + 1]))
            view.OnStepClipForward();
    };
    using clipora::StepPhase;
    forwardWhile([](const clipora::ClipStep& next) { return next.phase <= StepPhase::Crossings; });
    bool ok = shoot("view_shot_steps_crossings.png");
    forwardWhile([](const clipora::ClipStep& next) { return next.chains.empty() && !next.piecesFilled; });
    view.OnStepClipForward();
    ok = shoot("view_shot_steps_chain.png") && ok;
    forwardWhile([](const clipora::ClipStep&) { return true; });
    ok = shoot("view_shot_steps_end.png") && ok;

    const QPoint origin = view.mapToGlobal(QPoint(0, 0));
    std::printf("steps %zu crossings %zu pieces %zu\n", steps->steps.size(), steps->result.crossings.size(),
                steps->result.pieces.size());
    for (const clipora::Crossing& crossing : steps->result.crossings) {
        const char* mark = crossing.walkOfA == clipora::Transition::Enters   ? "entry"
                           : crossing.walkOfA == clipora::Transition::Leaves ? "exit"
                                                                             : "touch";
        std::printf("crossing %s %d %d\n", mark,
                    origin.x() + static_cast<int>(std::floor(crossing.point.m_x)),
                    origin.y() + static_cast<int>(std::floor(crossing.point.m_y)));
    }
    PrintGeometry(view);
    QApplication::exit(ok ? 0 : 1);
}

// Plays for the given time (first the turning polygons, then, when asked, the clipped
// scene with its drifting pieces) and prints the CPU share of one core.
void MeasureAnimation(CChildView& view, int seconds, bool clipped)
{
    view.OnPlay();
    if (clipped)
        view.OnStartClipping();
    auto* clock = new QElapsedTimer;
    clock->start();
    const double cpuAtStart = CpuSeconds();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, qApp, [clock, cpuAtStart] {
        const double wall = static_cast<double>(clock->elapsed()) / 1000.0;
        const double cpu = CpuSeconds() - cpuAtStart;
        std::printf("animated %.2f s, cpu %.3f s, share %.2f %% of one core\n", wall, cpu,
                    100.0 * cpu / wall);
        delete clock;
        QApplication::exit(0);
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("view-shot"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the scene."),
                                        QStringLiteral("N"), QStringLiteral("20241"));
    const QCommandLineOption shotsOption(
        QStringLiteral("shots"), QStringLiteral("Write the screenshots into DIR."), QStringLiteral("DIR"));
    const QCommandLineOption animateOption(QStringLiteral("animate"),
                                           QStringLiteral("Play for S seconds and print the CPU share."),
                                           QStringLiteral("S"));
    const QCommandLineOption clippedOption(QStringLiteral("clipped"),
                                           QStringLiteral("Animate the clipped scene."));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Client size of the window."),
                                        QStringLiteral("WxH"), QStringLiteral("800x600"));
    const QCommandLineOption stepsOption(
        QStringLiteral("clip-steps"),
        QStringLiteral("With --shots: photograph the step-through of the clip."));
    parser.addOptions({seedOption, shotsOption, animateOption, clippedOption, sizeOption, stepsOption});
    parser.process(app);

    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    if (size.size() != 2 || (!parser.isSet(shotsOption) && !parser.isSet(animateOption))) {
        parser.showHelp(2);
    }

    CChildView view(parser.value(seedOption).toUInt());
    view.setWindowTitle(QStringLiteral("view-shot"));
    view.move(0, 0);
    view.resize(size[0].toInt(), size[1].toInt());
    view.show();

    // Give the window time to be mapped and exposed before the first picture.
    QTimer::singleShot(500, &view, [&] {
        if (parser.isSet(shotsOption) && parser.isSet(stepsOption)) {
            ShootClipSteps(view, parser.value(shotsOption));
        } else if (parser.isSet(shotsOption)) {
            ShootScenes(view, parser.value(shotsOption));
        } else {
            MeasureAnimation(view, parser.value(animateOption).toInt(), parser.isSet(clippedOption));
        }
    });
    return QApplication::exec();
}
