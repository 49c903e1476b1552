#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "control/scene.h"
#include "view/child_view.h"
#include "view/render_scene.h"

namespace clipora {
namespace {

constexpr std::uint32_t SEED = 20241;

// Counts the frames the view paints.
class CountingView : public CChildView {
public:
    using CChildView::CChildView;
    int paints = 0;
    int timerEvents = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        CChildView::paintEvent(event);
    }
    void timerEvent(QTimerEvent* event) override
    {
        ++timerEvents;
        CChildView::timerEvent(event);
    }
};

// Keeps the region of the last paint.
class RegionView : public CChildView {
public:
    using CChildView::CChildView;
    QRegion lastRegion;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        lastRegion = event->region();
        CChildView::paintEvent(event);
    }
};

QRgb Background() { return qRgb(255, 245, 221); }

bool IsBareBackground(const QImage& image, QSize area)
{
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (image.pixel(x, y) != Background())
                return false;
        }
    }
    return true;
}

// The scene of the view made last.
const Scene& TheScene() { return g_pView->GetScene(); }

// Every polygon of the scene on show, held weakly, to see that it is released.
std::vector<std::weak_ptr<const Polygon_2D>> HeldPolygons()
{
    std::vector<std::weak_ptr<const Polygon_2D>> held;
    for (const auto& polygon : DrawingOrder(TheScene()))
        held.push_back(polygon);
    return held;
}

bool AllReleased(const std::vector<std::weak_ptr<const Polygon_2D>>& held)
{
    for (const auto& polygon : held)
        if (!polygon.expired())
            return false;
    return !held.empty();
}

std::vector<double> Angles()
{
    std::vector<double> angles;
    for (const auto& polygon : DrawingOrder(TheScene()))
        angles.push_back(polygon->m_angle);
    return angles;
}

std::vector<double> Coordinates()
{
    std::vector<double> values;
    for (const auto& polygon : DrawingOrder(TheScene())) {
        for (const auto& v : polygon->m_vertices) {
            values.push_back(v->m_x);
            values.push_back(v->m_y);
        }
    }
    return values;
}

void ShowAt(CChildView& view, QSize size)
{
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

}  // namespace

class ChildViewTest : public QObject {
    Q_OBJECT

private slots:
    void theTimerRunsFromCreationWithTheFlagSet()
    {
        CChildView view(SEED);
        QVERIFY(view.IsAnimationTimerActive());
        QVERIFY(view.IsPlaying());
        QCOMPARE(g_pView, &view);
        QVERIFY(TheScene().Empty());
    }

    void ticksRepaintTheBareBackgroundBeforeAnyScene()
    {
        CountingView view(SEED);
        ShowAt(view, QSize(240, 160));
        const int before = view.paints;
        QTRY_VERIFY_WITH_TIMEOUT(view.paints >= before + 3, 5000);
        QVERIFY(TheScene().Empty());
        QVERIFY(IsBareBackground(view.BackBufferImage(), view.size()));
        QVERIFY(IsBareBackground(view.grab().toImage(), view.size()));
    }

    void aPaintDoesNotAdvanceTheScene()
    {
        CountingView view(SEED);
        ShowAt(view, QSize(640, 480));
        view.OnPlay();  // builds the scene, playing
        view.OnPlay();  // stops it
        QVERIFY(!view.IsPlaying());
        const std::vector<double> angles = Angles();
        const QImage frame = view.grab().toImage();
        const int before = view.paints;
        const int timerEventsBefore = view.timerEvents;
        view.repaint();
        view.update();
        // Ticks arrive, and are ignored while stopped.
        QTRY_VERIFY_WITH_TIMEOUT(view.timerEvents >= timerEventsBefore + 3, 10000);
        QVERIFY(view.paints > before);
        QCOMPARE(Angles(), angles);
        QCOMPARE(view.grab().toImage(), frame);

        view.OnNextScene();
        QVERIFY(Angles() != angles);
    }

    void ticksWhilePlayingTurnThePolygons()
    {
        CChildView view(SEED);
        ShowAt(view, QSize(640, 480));
        view.OnPlay();
        const std::vector<double> angles = Angles();
        QCOMPARE(angles.size(), std::size_t{2});
        QTRY_VERIFY_WITH_TIMEOUT(Angles() != angles, 5000);
    }

    void theTwoPolygonsMixAtTheCentreOfTheView()
    {
        CChildView view(SEED);
        ShowAt(view, QSize(640, 480));
        view.OnPlay();
        view.OnPlay();
        const QImage image = view.grab().toImage();
        // The seed is chosen so both polygons hold a disc about their common centre.
        for (const auto& polygon : DrawingOrder(TheScene())) {
            for (const Vector_2D& p :
                 {Vector_2D(3, 3), Vector_2D(-3, 3), Vector_2D(3, -3), Vector_2D(-3, -3)}) {
                QVERIFY(polygon->ContainsPoint(p) != 0);
            }
        }
        // NOT-XOR of red and then blue over the background: (0, 245, 34).
        QCOMPARE(image.pixel(QPoint(320, 240) * view.devicePixelRatioF()), qRgb(0, 245, 34));
    }

    void aFrameRepaintsOnlyWhereTheSceneDraws()
    {
        RegionView view(SEED);
        ShowAt(view, QSize(1000, 800));
        view.OnPlay();
        view.OnPlay();
        const QRect before = SceneExtent(TheScene());
        view.OnNextScene();
        const QRect painted = view.lastRegion.boundingRect();
        QVERIFY(painted.contains(before & view.rect()));
        QVERIFY(painted.contains(SceneExtent(TheScene()) & view.rect()));
        QVERIFY(painted != view.rect());
    }

    // Only what the last frame drew is cleared, so every frame must still equal the
    // scene rendered afresh: turning, clipped, drifting out and turning back, and a new
    // scene, fitted where this view would cut it off.
    void eachFrameEqualsTheSceneRenderedAfresh()
    {
        CChildView view(SEED);
        ShowAt(view, QSize(640, 480));
        view.OnPlay();
        view.OnPlay();
        const auto matchesAFreshRender = [&] {
            QImage fresh(view.size(), QImage::Format_RGB32);
            RenderScene(fresh, RECT{0, 0, view.width(), view.height()}, TheScene(), WHOLE_SCENE,
                        view.Transform());
            return view.BackBufferImage().copy(view.rect()) == fresh;
        };
        for (int step = 0; step < 5; ++step)
            view.OnNextScene();
        QVERIFY(matchesAFreshRender());
        view.OnStartClipping();
        QVERIFY(matchesAFreshRender());
        for (int step = 0; step < 40; ++step)
            view.OnNextScene();
        QVERIFY(matchesAFreshRender());
        view.OnResetScene();
        QVERIFY(matchesAFreshRender());
    }

    // The reunion pause holds the scene, not the thread: the event loop goes on, the
    // pause repaints the still scene four times, and a command waits for the end.
    void theReunionPauseLeavesTheEventLoopRunning()
    {
        CountingView view(SEED);
        ShowAt(view, QSize(640, 480));
        view.OnPlay();
        view.OnPlay();
        view.OnStartClipping();
        for (int step = 1; step <= 60; ++step)
            view.OnNextScene();
        QSignalSpy playing(&view, &CChildView::playingChanged);
        view.OnNextScene();  // the reunion
        QVERIFY(view.IsPausing());
        const Vector_2D reunited = TheScene().outcome->magenta->m_position;
        const int paintsBefore = view.paints;

        bool answered = false;
        QTimer::singleShot(10, &view, [&] { answered = true; });
        QTRY_VERIFY(answered);
        QVERIFY(view.IsPausing());
        QCOMPARE(Distance(TheScene().outcome->magenta->m_position, reunited), 0.0);
        view.OnResetScene();
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);
        QCOMPARE(playing.count(), 1);  // the step's own, not the reset's yet

        QTRY_VERIFY_WITH_TIMEOUT(!view.IsPausing(), 10000);
        QCOMPARE(view.paints - paintsBefore, 4 + 1 + 1);  // the pause's, the step's, the reset's
        QVERIFY(TheScene().Stage() == SceneStage::Inputs);
        QCOMPARE(playing.count(), 2);
    }

    // The window can close in the middle of a pause: the pause's timer and the commands
    // waiting for it go with the view.
    void closingDuringThePauseLeavesNothingBehind()
    {
        auto view = std::make_unique<CChildView>(SEED);
        ShowAt(*view, QSize(640, 480));
        view->OnPlay();
        view->OnPlay();
        view->OnStartClipping();
        for (int step = 1; step <= 61; ++step)
            view->OnNextScene();
        QVERIFY(view->IsPausing());
        view->OnResetScene();  // waits for the pause
        const std::vector<std::weak_ptr<const Polygon_2D>> held = HeldPolygons();
        view.reset();
        QVERIFY(AllReleased(held));
        // Timers of one length fire in the order they were started: once this one has, the
        // pause's next part would have ended.
        bool pastThePause = false;
        QTimer::singleShot(REUNION_PAUSE_PART_MS, Qt::PreciseTimer, [&pastThePause] { pastThePause = true; });
        QTRY_VERIFY_WITH_TIMEOUT(pastThePause, 10000);
        QVERIFY(AllReleased(held));
    }

    void playingChangedFollowsTheFlag()
    {
        CChildView view(SEED);
        QSignalSpy spy(&view, &CChildView::playingChanged);
        view.OnPlay();
        view.OnPlay();
        view.OnPlay();
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QCOMPARE(spy.at(2).at(0).toBool(), true);
    }

    void aSeedShowsTheSameSceneAgain()
    {
        std::vector<double> first;
        {
            CChildView view(SEED);
            view.OnResetScene();
            first = Coordinates();
        }
        CChildView view(SEED);
        view.OnResetScene();
        QVERIFY(!first.empty());
        QCOMPARE(Coordinates(), first);
    }

    void aNewSceneIsCentredInTheCurrentClientArea()
    {
        CChildView view(SEED);
        ShowAt(view, QSize(400, 300));
        view.OnResetScene();
        QCOMPARE(TheScene().inputs[0]->m_position.m_x, 200.0);
        QCOMPARE(TheScene().inputs[0]->m_position.m_y, 150.0);
        view.resize(601, 401);
        QTRY_COMPARE(view.size(), QSize(601, 401));
        QCOMPARE(TheScene().inputs[0]->m_position.m_x, 200.0);
        view.OnResetScene();
        QCOMPARE(TheScene().inputs[1]->m_position.m_x, 300.0);
        QCOMPARE(TheScene().inputs[1]->m_position.m_y, 200.0);
    }

    void theBufferIsAsLargeAsTheScreenAndGrowsBeyondIt()
    {
        CChildView view(SEED);
        const QScreen* screen = view.screen();
        QVERIFY(screen != nullptr);
        const qreal ratio = screen->devicePixelRatio();
        QCOMPARE(view.BackBufferImage().size(), screen->size() * ratio);
        const QSize larger = screen->size() + QSize(150, 90);
        ShowAt(view, larger);
        view.resize(larger);
        view.repaint();
        const QImage& buffer = view.BackBufferImage();
        QVERIFY(buffer.width() >= larger.width() * ratio);
        QVERIFY(buffer.height() >= larger.height() * ratio);
        QCOMPARE(buffer.pixel(buffer.width() - 1, buffer.height() - 1), Background());
    }

    // Run again with QT_SCALE_FACTOR=2: the frame is rendered at the device pixel
    // ratio, not scaled up from logical pixels.
    void rendersAtTheDevicePixelRatio()
    {
        CChildView view(SEED);
        ShowAt(view, QSize(320, 240));
        view.OnResetScene();
        const qreal ratio = view.devicePixelRatioF();
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
            QCOMPARE(ratio, 2.0);
        const QImage& buffer = view.BackBufferImage();
        QCOMPARE(buffer.devicePixelRatio(), ratio);
        QVERIFY(buffer.width() >= 320 * ratio && buffer.height() >= 240 * ratio);
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.size(), QSize(320, 240) * ratio);
        // One logical pixel of outline becomes `ratio` device pixels, with no blend at its edge.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                if (p == Background())
                    continue;
                // Every pen and fill here has red 0 or 255, and NOT-XOR keeps red at 0 or 255.
                QVERIFY2(qRed(p) == 0 || qRed(p) == 255, "a blended pixel where the picture should be crisp");
            }
        }
    }

    void helpShowsTheDialogItWasHanded()
    {
        CChildView view(SEED);
        view.OnHelp();  // no dialog yet: nothing happens
        auto dialog = std::make_unique<QWidget>();
        QWidget* raw = dialog.get();
        view.SetHelpDialog(std::move(dialog));
        QCOMPARE(view.HelpDialog(), raw);
        QVERIFY(!raw->isVisible());
        view.OnHelp();
        QVERIFY(raw->isVisible());
    }

    void destroyingTheViewEmptiesTheSceneAndReleasesTheDialog()
    {
        auto view = std::make_unique<CChildView>(SEED);
        auto dialog = std::make_unique<QWidget>();
        QPointer<QWidget> watch(dialog.get());
        view->SetHelpDialog(std::move(dialog));
        view->OnPlay();
        view->OnStartClipping();
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);
        const std::vector<std::weak_ptr<const Polygon_2D>> held = HeldPolygons();
        view.reset();
        QVERIFY(AllReleased(held));  // the clip's outlines with the rest
        QVERIFY(watch.isNull());
        QVERIFY(g_pView == nullptr);
    }

    // A dialog the shell parented to the view goes with the view, once.
    void aDialogParentedToTheViewIsReleasedOnce()
    {
        auto view = std::make_unique<CChildView>(SEED);
        auto dialog = std::make_unique<QWidget>(view.get(), Qt::Dialog);
        QPointer<QWidget> watch(dialog.get());
        view->SetHelpDialog(std::move(dialog));
        view.reset();
        QVERIFY(watch.isNull());
    }
};

}  // namespace clipora

QTEST_MAIN(clipora::ChildViewTest)
#include "child_view_test.moc"
