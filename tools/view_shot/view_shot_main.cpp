// Shows the view in a real window with a fixed seed and either photographs the
// screen (two polygons, then the clipped scene) with ImageMagick's `import`, or
// lets the animation play and prints the process's CPU share meanwhile.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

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
    parser.addOptions({seedOption, shotsOption, animateOption, clippedOption, sizeOption});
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
        if (parser.isSet(shotsOption)) {
            ShootScenes(view, parser.value(shotsOption));
        } else {
            MeasureAnimation(view, parser.value(animateOption).toInt(), parser.isSet(clippedOption));
        }
    });
    return QApplication::exec();
}
