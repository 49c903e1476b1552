// The headless export of one step of the step-through, run as the program itself, without
// a display: the picture carries each crossing's mark in its colour where the core puts it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>

#include "control/recording_scene_host.h"
#include "control/scene_controller.h"
#include "scene/random_sequence.h"
#include "view/step_colors.h"

namespace clipora {
namespace {

constexpr std::uint32_t SEED = 7;
constexpr int TURNS = 3;
constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

struct Mark {
    QPoint at;
    QColor color;
};

// The marks of the last crossing step of the scene the export builds, found as the
// window finds them; `step` becomes that step's number, counted from 1.
std::vector<Mark> CrossingMarks(int& step)
{
    RecordingSceneHost host;
    host.SetViewRect(RECT{0, 0, WIDTH, HEIGHT});
    host.m_bPlaying = 0;
    SceneController controller(host);
    SeedRandom(SEED);
    controller.ResetScene();
    for (int i = 0; i < TURNS; ++i)
        controller.AnimationStep();
    controller.StepClipForward();
    const ClipStepThrough* steps = controller.ClipSteps();
    std::vector<Mark> marks;
    if (steps == nullptr)
        return marks;
    std::size_t last = 0;
    for (std::size_t i = 0; i < steps->steps.size(); ++i) {
        if (steps->steps[i].phase == StepPhase::Crossings)
            last = i;
    }
    step = static_cast<int>(last) + 1;
    const std::vector<Crossing>& crossings = steps->result.crossings;
    for (const Crossing& c : crossings) {
        // A mark that another one nearly covers cannot show its own colour at its centre.
        bool crowded = false;
        for (const Crossing& other : crossings)
            crowded = crowded || (&other != &c && Distance(other.point, c.point) < 16.0);
        if (crowded)
            continue;
        const QColor color = c.walkOfA == Transition::Enters   ? ENTRY_MARK_COLOR
                             : c.walkOfA == Transition::Leaves ? EXIT_MARK_COLOR
                                                               : TOUCH_MARK_COLOR;
        marks.push_back({QPoint(static_cast<int>(c.point.m_x), static_cast<int>(c.point.m_y)), color});
    }
    return marks;
}

// Runs the program with no display at all, on the platform given (none: its own choice).
void Export(const QString& platform, int step, const QString& path)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CLIPORA_PROGRAM),
                  {QStringLiteral("--seed"), QString::number(SEED), QStringLiteral("--steps"),
                   QString::number(TURNS), QStringLiteral("--step"), QString::number(step),
                   QStringLiteral("--export"), path, QStringLiteral("--size"),
                   QStringLiteral("%1x%2").arg(WIDTH).arg(HEIGHT)});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

QImage Rendered(const QString& svgPath)
{
    QSvgRenderer renderer(svgPath);
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

void ExpectMarks(const QImage& picture, const std::vector<Mark>& marks, int tolerance, const char* kind)
{
    ASSERT_EQ(picture.size(), QSize(WIDTH, HEIGHT)) << kind;
    for (const Mark& mark : marks) {
        const QColor got = picture.pixelColor(mark.at);
        EXPECT_LE(std::abs(got.red() - mark.color.red()), tolerance)
            << kind << " at " << mark.at.x() << ", " << mark.at.y() << ": " << got.name().toStdString();
        EXPECT_LE(std::abs(got.green() - mark.color.green()), tolerance) << kind << " at " << mark.at.x();
        EXPECT_LE(std::abs(got.blue() - mark.color.blue()), tolerance) << kind << " at " << mark.at.x();
    }
}

class StepExport : public ::testing::TestWithParam<const char*> {};

TEST_P(StepExport, ShowsEachCrossingsMarkWhereTheCoreFoundIt)
{
    int step = 0;
    const std::vector<Mark> marks = CrossingMarks(step);
    ASSERT_FALSE(marks.empty()) << "the scene should have crossings apart from each other";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString platform = QString::fromLatin1(GetParam());
    const QString png = folder.filePath(QStringLiteral("step.png"));
    const QString svg = folder.filePath(QStringLiteral("step.svg"));
    Export(platform, step, png);
    Export(platform, step, svg);
    ExpectMarks(QImage(png), marks, 0, "PNG");
    // The vector drawing is antialiased by another renderer: near, not equal.
    ExpectMarks(Rendered(svg), marks, 8, "SVG");
}

INSTANTIATE_TEST_SUITE_P(WithoutADisplay, StepExport, ::testing::Values("", "offscreen"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param == '\0' ? "NoPlatformGiven" : info.param);
                         });

}  // namespace
}  // namespace clipora

int main(int argc, char** argv)
{
    // Rendering the SVG's labels needs fonts, which come with a GUI application; the
    // test listing runs without the suite's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
