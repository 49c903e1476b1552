#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QWheelEvent>

#include <vector>

#include "control/input_polygons.h"
#include "control/inputs_box.h"
#include "control/own_frame.h"
#include "view/child_view.h"
#include "view/scene_svg.h"

namespace clipora {
namespace {

constexpr std::uint32_t SEED = 77;
const QRgb BACKGROUND = qRgb(255, 245, 221);

void ShowAt(CChildView& view, QSize size)
{
    view.resize(size);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(view.size(), size);
}

// A random scene, stopped so that it holds still.
void ShowStoppedScene(CChildView& view, QSize size)
{
    ShowAt(view, size);
    view.OnResetScene();
    view.OnPlay();
    QVERIFY(!view.IsPlaying());
}

void Wheel(CChildView& view, QPointF at, int angle)
{
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
}

void LeaveView(CChildView& view)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
}

Vector_2D At(QPointF p) { return {p.x(), p.y()}; }

bool Near(Vector_2D a, Vector_2D b, double within = 1e-7) { return Distance(a, b) < within; }

// The box of the pixels that are not the background, in logical pixels.
QRect PaintedBox(const QImage& frame)
{
    QRect box;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) != BACKGROUND)
                box |= QRect(x, y, 1, 1);
        }
    }
    const qreal ratio = frame.devicePixelRatio();
    return QRectF(box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio)
        .toAlignedRect();
}

int PaintedPixels(const QImage& frame)
{
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            count += frame.pixel(x, y) != BACKGROUND ? 1 : 0;
    }
    return count;
}

// Where polygon i's vertices show in the view.
std::vector<Vector_2D> ShownRing(const CChildView& view, std::size_t i)
{
    const Polygon_2D& polygon = view.GetScene().Input(i);
    std::vector<Vector_2D> points;
    for (const Vector_2D& p : RingPoints(polygon))
        points.push_back(view.Transform().ToView(ToView({polygon.m_position, polygon.m_angle}, p)));
    return points;
}

// Three clicks, a fourth on the last corner and the double-click there, as a user closes a square.
void DrawSquare(CChildView& view, QPoint topLeft, int side)
{
    for (const QPoint corner : {topLeft, topLeft + QPoint(side, 0), topLeft + QPoint(side, side),
                                topLeft + QPoint(0, side), topLeft + QPoint(1, side)})
        QTest::mouseClick(&view, Qt::LeftButton, {}, corner);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, topLeft + QPoint(1, side));
}

// A scene file's two triangles, the red one's frame at `red` and the blue one's at `blue`.
SceneDescription TwoTriangles(Vector_2D red, Vector_2D blue)
{
    SceneDescription scene;
    scene.polygons[0].ring = {{0.0, 0.0}, {100.0, 0.0}, {100.0, 80.0}};
    scene.polygons[1].ring = {{0.0, 0.0}, {60.0, 0.0}, {0.0, 90.0}};
    scene.polygons[0].position = red;
    scene.polygons[1].position = blue;
    return scene;
}

void ZoomInTwiceAboutTheCentre(CChildView& view)
{
    LeaveView(view);
    view.OnZoomIn();
    view.OnZoomIn();
}

// Draw Polygons in a shown view, then two steps of zoom about its centre.
void StartDrawingZoomedIn(CChildView& view)
{
    ShowAt(view, QSize(800, 600));
    view.OnDrawPolygons();
    ZoomInTwiceAboutTheCentre(view);
}

}  // namespace

class ViewZoomTest : public QObject {
    Q_OBJECT

private slots:
    // Greyed with nothing to show, and each zoom at its limit.
    void theViewCommandsActOnlyWhereTheyCan()
    {
        CChildView view(SEED);
        ShowAt(view, QSize(600, 400));
        QVERIFY(!view.CanFitView());
        QVERIFY(!view.CanZoomIn());
        QVERIFY(!view.CanZoomOut());
        view.OnResetScene();
        QVERIFY(view.CanFitView());
        int presses = 0;
        for (; view.CanZoomOut() && presses < 1000; ++presses)
            view.OnZoomOut();
        QCOMPARE(view.Transform().scale, MIN_VIEW_SCALE);
        QVERIFY(presses > 70);
        QVERIFY(view.CanZoomIn());
        for (presses = 0; view.CanZoomIn() && presses < 1000; ++presses)
            view.OnZoomIn();
        QCOMPARE(view.Transform().scale, MAX_VIEW_SCALE);
        QVERIFY(view.CanZoomOut());
    }

    void aNewSceneShowsAtTheDefaultTransform()
    {
        CChildView view(SEED);
        ShowStoppedScene(view, QSize(900, 700));
        QVERIFY(view.Transform() == ViewTransform());
        view.OnZoomIn();
        QVERIFY(!(view.Transform() == ViewTransform()));
        view.OnResetScene();
        QVERIFY(view.Transform() == ViewTransform());
        view.OnZoomOut();
        view.OnDrawPolygons();
        QVERIFY(view.Transform() == ViewTransform());
    }

    // Made for a view of ordinary size, a new random scene in a smaller one would be cut
    // off at the default transform: Space and the first Play fit it instead.
    void aNewRandomSceneTooLargeForTheViewIsFitted()
    {
        const RECT small{0, 0, 320, 200};
        CChildView view(SEED);
        ShowAt(view, QSize(320, 200));
        view.OnPlay();
        QVERIFY(view.Transform().scale < 1.0);
        QVERIFY(ShowsWhole(view.Transform(), *InputsBox(view.GetScene()), small));
        view.OnPlay();
        view.OnZoomIn();
        view.OnResetScene();
        QVERIFY(view.Transform().scale < 1.0);
        QVERIFY(ShowsWhole(view.Transform(), *InputsBox(view.GetScene()), small));
        const QRect painted = PaintedBox(view.CurrentFrame());
        QVERIFY(view.rect().contains(painted));
        QVERIFY(painted.left() > 0 && painted.top() > 0);
        QVERIFY(painted.right() < view.width() - 1 && painted.bottom() < view.height() - 1);
    }

    // Each notch scales by a step, and the scene point under the pointer stays under it;
    // the filled pixels grow by the square of the scale.
    void theWheelZoomsAboutThePointer()
    {
        CChildView view(SEED);
        ShowStoppedScene(view, QSize(1200, 900));
        const int before = PaintedPixels(view.CurrentFrame());
        const QPointF at(530.0, 380.0);
        const Vector_2D under = view.Transform().ToScene(At(at));
        Wheel(view, at, 120);
        QCOMPARE(view.Transform().scale, ZOOM_STEP);
        QVERIFY(Near(view.Transform().ToView(under), At(at)));
        const int after = PaintedPixels(view.CurrentFrame());
        QVERIFY2(std::abs(after - before * ZOOM_STEP * ZOOM_STEP) < 0.03 * after,
                 qPrintable(QStringLiteral("%1 pixels, then %2").arg(before).arg(after)));
        Wheel(view, at, -360);
        QVERIFY(std::abs(view.Transform().scale - 1.0 / (ZOOM_STEP * ZOOM_STEP)) < 1e-12);
        QVERIFY(Near(view.Transform().ToView(under), At(at)));
    }

    void theZoomKeysHoldThePointerOrElseTheCentre()
    {
        CChildView view(SEED);
        // Small enough to lie on the screen at a scale factor of 2, where a pointer off
        // the screen would leave the view.
        ShowStoppedScene(view, QSize(380, 280));
        const double shown = view.Transform().scale;  // fitted: the random scene is larger
        const QPoint pointer(60, 210);
        QTest::mouseMove(&view, pointer);
        const Vector_2D underPointer = view.Transform().ToScene(At(pointer));
        view.OnZoomIn();
        QVERIFY(Near(view.Transform().ToView(underPointer), At(pointer)));
        LeaveView(view);
        const Vector_2D centre(190.0, 140.0);
        const Vector_2D underCentre = view.Transform().ToScene(centre);
        view.OnZoomOut();
        view.OnZoomOut();
        QVERIFY(Near(view.Transform().ToView(underCentre), centre));
        QVERIFY(std::abs(view.Transform().scale - shown / ZOOM_STEP) < 1e-12);
    }

    // Panned off the view and shrunk, the polygons come back whole and as large as fits.
    void aMiddleDragPansAndFitShowsBothPolygons()
    {
        CChildView view(SEED);
        ShowStoppedScene(view, QSize(800, 600));
        LeaveView(view);
        for (int i = 0; i < 6; ++i)
            view.OnZoomOut();
        const Vector_2D offset = view.Transform().offset;
        const QPoint from(400, 300);
        const QPoint to(-300, 900);
        QTest::mousePress(&view, Qt::MiddleButton, {}, from);
        QTest::mouseMove(&view, QPoint(100, 500));
        QTest::mouseMove(&view, to);
        QTest::mouseRelease(&view, Qt::MiddleButton, {}, to);
        QVERIFY(Near(view.Transform().offset, offset + At(to - from)));
        QVERIFY(PaintedBox(view.CurrentFrame()).isEmpty());

        view.OnFitView();
        const QRect painted = PaintedBox(view.CurrentFrame());
        const QRect inner =
            view.rect().adjusted(FIT_MARGIN - 3, FIT_MARGIN - 3, 3 - FIT_MARGIN, 3 - FIT_MARGIN);
        QVERIFY2(inner.contains(painted), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(painted.x())
                                                         .arg(painted.y())
                                                         .arg(painted.width())
                                                         .arg(painted.height())));
        // One direction fills the room the margin leaves.
        QVERIFY(painted.width() >= inner.width() - 8 || painted.height() >= inner.height() - 8);
        const std::optional<SceneBox> box = InputsBox(view.GetScene());
        QVERIFY(box.has_value());
        QVERIFY(Near(view.Transform().ToView((box->min + box->max) * 0.5), Vector_2D(400.0, 300.0)));
    }

    // A size that still shows the polygons whole moves nothing; one that would cut them
    // off keeps the scene point at the view's centre there, at the zoom it had.
    void aResizeKeepsTheScenesCentreAtTheViewsCentre()
    {
        CChildView view(SEED);
        ShowStoppedScene(view, QSize(1000, 800));
        const ViewTransform before = view.Transform();
        view.resize(QSize(1100, 760));
        QTRY_COMPARE(view.size(), QSize(1100, 760));
        QVERIFY(view.Transform() == before);

        Wheel(view, QPointF(550.0, 380.0), 120);
        const Vector_2D centre = view.Transform().ToScene(Vector_2D(550.0, 380.0));
        const double scale = view.Transform().scale;
        view.resize(QSize(501, 420));
        QTRY_COMPARE(view.size(), QSize(501, 420));
        QCOMPARE(view.Transform().scale, scale);
        QVERIFY(Near(view.Transform().ToView(centre), Vector_2D(250.5, 210.0)));
    }

    // Clicks at a zoom place the vertices where the pointer is, in the scene's terms.
    void drawingAtAZoomPutsTheVerticesUnderThePointer()
    {
        CChildView view(SEED);
        StartDrawingZoomedIn(view);
        DrawSquare(view, QPoint(200, 150), 120);
        QVERIFY(!OpenInputProblem(view.GetScene().Input(0), 0));
        const std::vector<Vector_2D> shown = ShownRing(view, 0);
        QCOMPARE(shown.size(), std::size_t(4));
        const std::vector<Vector_2D> clicked{{200.0, 150.0}, {320.0, 150.0}, {320.0, 270.0}, {200.0, 270.0}};
        for (std::size_t i = 0; i < 4; ++i)
            QVERIFY2(Near(shown[i], clicked[i], 1e-6), qPrintable(QString::number(i)));
    }

    // The reach of a grab is the pointer's 6 pixels at every zoom: 8.5 pixels off a corner
    // takes nothing, though the scene's distance there is under 6 units.
    void hitTestsDragsAndDeleteFollowTheZoom()
    {
        CChildView view(SEED);
        StartDrawingZoomedIn(view);
        DrawSquare(view, QPoint(200, 150), 120);
        DrawSquare(view, QPoint(500, 150), 100);
        QVERIFY(!view.IsDrawing());
        QTest::mouseMove(&view, QPoint(204, 153));
        QCOMPARE(view.cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseMove(&view, QPoint(194, 144));
        QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(&view, QPoint(260, 152));
        QCOMPARE(view.cursor().shape(), Qt::PointingHandCursor);

        const QPoint corner(320, 270);
        const QPoint target(380, 330);
        QTest::mouseMove(&view, corner);
        QTest::mousePress(&view, Qt::LeftButton, {}, corner);
        QTest::mouseMove(&view, (corner + target) / 2);
        QTest::mouseMove(&view, target);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, target);
        QVERIFY(Near(ShownRing(view, 0)[2], At(target), 1e-6));

        QTest::mouseMove(&view, target);
        QTest::keyClick(&view, Qt::Key_Delete);
        QCOMPARE(ShownRing(view, 0).size(), std::size_t(3));
    }

    // The step's marks sit where the transform puts the crossings, in the frame and in the
    // SVG export alike: crossing 1 of these squares is the scene point (200, 150).
    void theStepThroughsMarksFollowTheZoom()
    {
        CChildView view(SEED);
        ShowAt(view, QSize(800, 600));
        view.OnDrawPolygons();
        DrawSquare(view, QPoint(100, 100), 100);
        DrawSquare(view, QPoint(150, 150), 100);
        ZoomInTwiceAboutTheCentre(view);
        for (int i = 0; i < 3; ++i)
            view.OnStepClipForward();
        QVERIFY(view.ClipSteps() != nullptr);
        const Vector_2D mark = view.Transform().ToView(Vector_2D(200.0, 150.0));
        const QPoint at(qRound(mark.m_x), qRound(mark.m_y));
        const QColor entry(0, 160, 0);
        if (view.devicePixelRatioF() == 1.0) {
            QCOMPARE(view.CurrentFrame().pixelColor(at), entry);
            QVERIFY(view.CurrentFrame().pixelColor(200, 150) != entry);
        }
        QSvgRenderer svg(SceneToSvg(view.GetScene(), view.size(), view.ClipSteps(), view.Transform()));
        QImage drawn(view.size(), QImage::Format_RGB32);
        drawn.fill(Qt::black);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        const QColor got = drawn.pixelColor(at);
        QVERIFY2(std::abs(got.red() - entry.red()) < 8 && std::abs(got.green() - entry.green()) < 8 &&
                     std::abs(got.blue() - entry.blue()) < 8,
                 qPrintable(got.name()));
    }

    // A polygon pasted or opened out of sight, or too small to see, is fitted; one in sight
    // keeps the default transform.
    void pastingOrOpeningFitsWhatWouldNotShow()
    {
        CChildView view(SEED);
        ShowAt(view, QSize(800, 600));
        view.OnDrawPolygons();
        view.PasteText(QStringLiteral("POLYGON((100 100, 300 100, 300 250, 100 250, 100 100))"));
        QVERIFY(view.Transform() == ViewTransform());
        view.PasteText(QStringLiteral("POLYGON((90000 -90000, 90400 -90000, 90400 -89700, 90000 -89000, "
                                      "90000 -90000))"));
        QVERIFY(view.Transform().scale < 1.0);
        QVERIFY(ShowsWhole(view.Transform(), *InputsBox(view.GetScene()), RECT{0, 0, 800, 600}));

        view.OnDrawPolygons();
        view.PasteText(QStringLiteral("POLYGON((10 10, 10.5 10, 10.5 10.25, 10 10.5, 10 10))"));
        QVERIFY(view.Transform().scale > 100.0);
        QVERIFY(ShowsWhole(view.Transform(), *InputsBox(view.GetScene()), RECT{0, 0, 800, 600}));

        view.OnOpenScene(TwoTriangles({300.0, 200.0}, {350.0, 260.0}), QString());
        QVERIFY(view.Transform() == ViewTransform());
        view.OnOpenScene(TwoTriangles({300.0, 200.0}, {-5e6, 260.0}), QString());
        QVERIFY(view.Transform().scale < 1e-3);
        QVERIFY(ShowsWhole(view.Transform(), *InputsBox(view.GetScene()), RECT{0, 0, 800, 600}));
    }

    // Opened before the view shows, as a file named on the command line is, the scene is
    // fitted to the size the view then has.
    void aSceneOpenedBeforeTheViewShowsIsFittedOnceItShows()
    {
        CChildView view(SEED);
        view.resize(QSize(700, 500));
        view.OnOpenScene(TwoTriangles({3000.0, 200.0}, {3050.0, 260.0}), QString());
        QVERIFY(view.Transform() == ViewTransform());
        ShowAt(view, QSize(700, 500));
        QVERIFY(ShowsWhole(view.Transform(), *InputsBox(view.GetScene()), RECT{0, 0, 700, 500}));
    }
};

}  // namespace clipora

QTEST_MAIN(clipora::ViewZoomTest)
#include "view_zoom_test.moc"
