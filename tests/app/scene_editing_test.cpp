#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <vector>

#include "app/headless_export.h"
#include "app/save_atomically.h"
#include "app/scene_json.h"
#include "control/input_polygons.h"
#include "control/own_frame.h"
#include "editing_test_support.h"
#include "shell_test_support.h"

using namespace clipora;

namespace {

const std::vector<QPoint> RED{{100, 100}, {200, 100}, {200, 200}, {100, 200}};
const std::vector<QPoint> BLUE{{150, 150}, {250, 150}, {250, 250}, {150, 250}};

// The share of pixels where `drawn` differs from `picture` away from the picture's
// colour boundaries: 0 when the two differ only within `reach` pixels of an edge.
double StrayShare(const QImage& drawn, const QImage& picture, int reach)
{
    const QImage x = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage y = picture.convertToFormat(QImage::Format_RGB32);
    auto near = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) < 40 && std::abs(qGreen(p) - qGreen(q)) < 40 &&
               std::abs(qBlue(p) - qBlue(q)) < 40;
    };
    long stray = 0;
    for (int row = 0; row < y.height(); ++row) {
        for (int col = 0; col < y.width(); ++col) {
            const QRgb p = y.pixel(col, row);
            if (near(x.pixel(col, row), p))
                continue;
            bool edge = false;
            for (int dy = -reach; dy <= reach && !edge; ++dy) {
                for (int dx = -reach; dx <= reach && !edge; ++dx) {
                    const QPoint q(col + dx, row + dy);
                    edge = y.rect().contains(q) && y.pixel(q) != p;
                }
            }
            stray += edge ? 0 : 1;
        }
    }
    return double(stray) / double(y.width() * y.height());
}

}  // namespace

class SceneEditingTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_frame.reset(); }

    void drawTwoSquaresThenDragUndoRedoAndDelete()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(view.IsDrawing());
        QVERIFY(!view.IsPlaying());
        QVERIFY(!m_frame->Action(CommandId::Play)->isChecked());
        QVERIFY(m_frame->MessagePane()->text().startsWith(QStringLiteral("Drawing the red polygon")));
        QCOMPARE(view.cursor().shape(), Qt::CrossCursor);

        DrawSquare(view, QPoint(100, 100), 100);
        QVERIFY(m_frame->MessagePane()->text().startsWith(QStringLiteral("Drawing the blue polygon")));
        DrawSquare(view, QPoint(150, 150), 100);
        QVERIFY(!view.IsDrawing());
        QCOMPARE(ShownRing(0), RED);
        QCOMPARE(ShownRing(1), BLUE);
        QCOMPARE(m_frame->MessagePane()->text(), QStringLiteral("For Help Press F1"));

        // The pointer tells what a click does.
        QTest::mouseMove(&view, QPoint(201, 101));
        QCOMPARE(view.cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseMove(&view, QPoint(150, 101));
        QCOMPARE(view.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(&view, QPoint(400, 400));
        QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);

        Drag(view, QPoint(200, 100), QPoint(220, 80));
        const std::vector<QPoint> dragged{{100, 100}, {220, 80}, {200, 200}, {100, 200}};
        QCOMPARE(ShownRing(0), dragged);
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownRing(0), RED);
        PressKey(*m_frame, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ShownRing(0), dragged);

        QTest::mouseMove(&view, QPoint(250, 250));
        PressKey(*m_frame, Qt::Key_Delete);
        QCOMPARE(ShownRing(1), (std::vector<QPoint>{{150, 150}, {250, 150}, {150, 250}}));

        QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(150, 200));  // on the blue square's left edge
        QCOMPARE(ShownRing(1), (std::vector<QPoint>{{150, 150}, {250, 150}, {150, 250}, {150, 200}}));

        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(g_sceneList.size(), std::size_t{6});
    }

    void aSelfCrossingEditIsRefusedAndTheLastGoodShapeKept()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);

        // Halfway the drag crosses: the polygon shows dashed and the status bar says why.
        QTest::mouseMove(&view, QPoint(200, 100));
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 100));
        QTest::mouseMove(&view, QPoint(50, 150));
        QCOMPARE(m_frame->MessagePane()->text(), QStringLiteral("red polygon: edges 2 and 4 cross or touch"));
        QCOMPARE(g_sceneList[0]->m_lineStyle, PS_DASH);
        QCOMPARE(view.cursor().shape(), Qt::ClosedHandCursor);
        PressKey(*m_frame, Qt::Key_Return);  // Start Clipping refuses the shape on screen
        QCOMPARE(g_sceneList.size(), std::size_t{2});
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 150));

        QCOMPARE(m_frame->MessagePane()->text(),
                 QStringLiteral(
                     "Move refused, red polygon: edges 2 and 4 cross or touch: the last good shape is kept"));
        QCOMPARE(ShownRing(0), RED);
        QCOMPARE(g_sceneList[0]->m_lineStyle, PS_SOLID);

        // A double-click on a vertex (its presses grab and let go of it) adds nothing.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(ShownRing(0), RED);
    }

    void startClippingRefusesAPolygonStillBeingDrawn()
    {
        m_frame = ShowFrame();
        StartRedPolygon(*m_frame);
        QCOMPARE(g_sceneList[0]->m_lineStyle, PS_DASH);
        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(
            m_frame->MessagePane()->text(),
            QStringLiteral("Start Clipping refused, red polygon: not closed yet (double-click closes it)"));
        QCOMPARE(g_sceneList.size(), std::size_t{2});
        // Undo takes back the last click.
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g_sceneList[0]->m_vertices.size(), std::size_t{1});
    }

    void ctrlVPastesAWktPolygonOnlyWhileDrawing()
    {
        m_frame = ShowFrame();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("POLYGON((100 100, 200 100, 200 200, 100 200, 100 100))"));
        BuildStoppedScene(*m_frame);
        const SceneSnapshot stopped = TakeSnapshot();
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(TakeSnapshot(), stopped);

        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ShownRing(0), RED);
        clipboard->setText(QStringLiteral("POLYGON((150 150, 250 150, 250 x))"));
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(
            m_frame->MessagePane()->text().startsWith(QStringLiteral("Paste refused: not a WKT polygon")),
            qPrintable(m_frame->MessagePane()->text()));
        QVERIFY(m_frame->View()->IsDrawing());
        clipboard->setText(QStringLiteral("POLYGON((150 150, 250 150, 250 250, 150 250))"));
        PressKey(*m_frame, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(ShownRing(1), BLUE);
        QVERIFY(!m_frame->View()->IsDrawing());
    }

    void playTurnsEditedPolygons()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        Drag(view, QPoint(200, 100), QPoint(220, 80));
        const double angle = g_sceneList[0]->m_angle;
        PressKey(*m_frame, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(view.IsPlaying());
        QTRY_VERIFY(g_sceneList[0]->m_angle != angle);
        // While playing a press edits nothing.
        const std::size_t vertices = g_sceneList[0]->m_vertices.size();
        QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(g_sceneList[0]->m_vertices.size(), vertices);
    }

    void savedSceneOpensIdentically()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        PressKey(*m_frame, Qt::Key_Right);
        const std::optional<SceneDescription> before = DescribeScene();
        QVERIFY(before);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scene.json"));
        QCOMPARE(m_frame->Files().SaveAs(path), std::string());
        PressKey(*m_frame, Qt::Key_Space);
        QVERIFY(!(*DescribeScene() == *before));
        QCOMPARE(m_frame->Files().Open(path), std::string());
        QVERIFY(*DescribeScene() == *before);
    }

    void aClippedSceneIsSavedWithTheSpinsItHadBeforeTheClipping()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        const double spin = g_sceneList[0]->m_angularVelocity;
        QVERIFY(spin != 0.0);
        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(g_sceneList[0]->m_angularVelocity, 0.0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clipped.json"));
        QCOMPARE(m_frame->Files().SaveAs(path), std::string());
        const SceneReading read = ReadSceneFile(path);
        QVERIFY(read.scene);
        QCOMPARE(read.scene->polygons[0].spin, spin);
    }

    void aBadFileIsRefusedInADialogAndTheSceneStays()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        std::string error;
        QVERIFY(SaveAtomically(
            path,
            "{\"version\": 1, \"polygons\": [{\"ring\": [[0, 0], [9, 0], [0, 9]], \"position\": "
            "[5, 5], \"angle\": 0, \"spin\": 0}, {\"ring\": [[0, 0], [9, 0], [9, 9], [0, 9], "
            "[\"five\", 4]], \"position\": [5, 5], \"angle\": 0, \"spin\": 0}]}",
            error));
        const SceneSnapshot before = TakeSnapshot();
        QString shown;
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                shown = box->text();
                box->accept();
            }
        });
        m_frame->Files().OpenOrComplain(path);
        QCOMPARE(shown, QStringLiteral("bad.json\n\npolygon 2, vertex 5: not a number"));
        QCOMPARE(TakeSnapshot(), before);
    }

    void badFilesAreRefusedAndTheSceneStays_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        const QByteArray good =
            "{\"ring\": [[0, 0], [90, 0], [0, 90]], \"position\": [50, 50], \"angle\": 0, "
            "\"spin\": 0}";
        auto scene = [&good](const QByteArray& second, const QByteArray& version = "1") {
            return "{\"version\": " + version + ", \"polygons\": [" + good + ", " + second + "]}";
        };
        QTest::newRow("not JSON") << QByteArray("scene") << "line 1, column 2: not JSON (illegal value)";
        QTest::newRow("wrong version") << scene(good, "3") << "version 3 is not supported (expected 1)";
        QTest::newRow("missing field")
            << scene("{\"ring\": [[0, 0], [9, 0], [0, 9]], \"angle\": 0, \"spin\": 0}")
            << "polygon 2, missing field \"position\"";
        QTest::newRow("not simple")
            << scene("{\"ring\": [[0, 0], [9, 9], [9, 0], [0, 9]], \"position\": [0, 0], "
                     "\"angle\": 0, \"spin\": 0}")
            << "polygon 2, edges 1 and 3 cross or touch";
        QTest::newRow("not finite") << scene("{\"ring\": [[0, 0], [9, 0], [0, 9]], \"position\": [0, 0], "
                                             "\"angle\": 1e500, \"spin\": 0}")
                                    << "line 1, column 176: not a finite number";
        QTest::newRow("not a number") << scene("{\"ring\": [[0, 0], [9, 0], [9, 9], [0, 9], [\"five\", 4]], "
                                               "\"position\": [5, 5], \"angle\": 0, \"spin\": 0}")
                                      << "polygon 2, vertex 5: not a number";
    }

    void badFilesAreRefusedAndTheSceneStays()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        PressKey(*m_frame, Qt::Key_Right);
        const SceneSnapshot before = TakeSnapshot();
        const std::optional<SceneDescription> described = DescribeScene();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        std::string error;
        QVERIFY(SaveAtomically(path, text, error));
        QCOMPARE(QString::fromStdString(m_frame->Files().Open(path)), message);
        QCOMPARE(TakeSnapshot(), before);
        QVERIFY(*DescribeScene() == *described);
    }

    void startClippingDuringASimpleDragKeepsTheShapeAndClipsIt()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        QTest::mouseMove(&view, QPoint(200, 100));
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 100));
        QTest::mouseMove(&view, QPoint(230, 70));
        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(g_sceneList.size(), std::size_t{6});
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(230, 70));
        QCOMPARE(g_sceneList.size(), std::size_t{6});  // the release has nothing left to do
        QCOMPARE(ShownRing(0), (std::vector<QPoint>{{100, 100}, {230, 70}, {200, 200}, {100, 200}}));
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);  // the move is in the history
        QCOMPARE(ShownRing(0), RED);
        QCOMPARE(g_sceneList.size(), std::size_t{2});
    }

    void saveRefusesAPolygonBeingDrawn()
    {
        m_frame = ShowFrame();
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        QTest::mouseClick(m_frame->View(), Qt::LeftButton, {}, QPoint(100, 100));
        QTemporaryDir dir;
        QCOMPARE(m_frame->Files().SaveAs(dir.filePath(QStringLiteral("s.json"))),
                 std::string("a polygon is still being drawn: double-click to close it first"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("s.json"))));
    }

    void exportedPngIsTheBackBufferAndTheSvgDrawsTheSame()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        PressKey(*m_frame, Qt::Key_Return);
        PressKey(*m_frame, Qt::Key_Right);
        CChildView& view = *m_frame->View();
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("frame.png"));
        const QString svg = dir.filePath(QStringLiteral("frame.svg"));
        QCOMPARE(m_frame->Files().Export(png), std::string());
        QCOMPARE(m_frame->Files().Export(svg), std::string());

        const QImage written(png);
        QVERIFY(written.convertToFormat(QImage::Format_RGB32) == ShownFrame(view));
        QVERIFY(QSvgRenderer(svg).isValid());
        const QImage drawn = RenderedSvg(svg, written.size());
        // Antialiased, the drawing blends its edges; it must agree everywhere else.
        const double stray = StrayShare(drawn, written, 2);
        QVERIFY2(stray < 0.0005, qPrintable(QString::number(stray)));
    }

    // An edit that drops the clipping leaves no clip's state or figures beside the view.
    void theStatusBarFollowsAnEditOfAClippedScene()
    {
        m_frame = ShowFrame();
        DrawTwoSquares(*m_frame);
        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(m_frame->StatePane()->text(), QStringLiteral("Clipped: 1 piece"));
        QVERIFY(!m_frame->FiguresPane()->isHidden());
        Drag(*m_frame->View(), QPoint(200, 100), QPoint(220, 80));
        QCOMPARE(g_sceneList.size(), std::size_t{2});
        QCOMPARE(m_frame->StatePane()->text(), QStringLiteral("Stopped"));
        QVERIFY(m_frame->FiguresPane()->isHidden());
    }

    // The pause moves the clip's drifting pieces on when it ends; an edit that drops them
    // waits for it, as commands do.
    void anEditDuringAReunionPauseWaitsForIt()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(g_sceneList.size(), std::size_t{6});
        for (int i = 0; i < 500 && !view.IsPausing(); ++i)
            PressKey(*m_frame, Qt::Key_Right);
        QVERIFY(view.IsPausing());

        Drag(view, QPoint(200, 100), QPoint(220, 80));
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(g_sceneList.size(), std::size_t{6});  // nothing yet
        QTRY_VERIFY_WITH_TIMEOUT(!view.IsPausing(), 5000);
        // Then in the order given: the move, and its undo.
        QCOMPARE(g_sceneList.size(), std::size_t{2});
        QCOMPARE(ShownRing(0), RED);
        PressKey(*m_frame, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ShownRing(0), (std::vector<QPoint>{{100, 100}, {220, 80}, {200, 200}, {100, 200}}));
    }

    void headlessExportDrawsWhatTheViewShows()
    {
        // A bare view of the picture's size, seeded as the command line seeds.
        ClearScene();
        auto view = std::make_unique<CChildView>(TEST_SEED);
        view->resize(640, 480);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->OnPlay();
        view->OnPlay();
        for (int i = 0; i < 3; ++i)
            view->OnNextScene();
        view->OnStartClipping();
        const QImage shown = view->CurrentFrame();
        view.reset();

        QTemporaryDir dir;
        CommandLine options;
        options.seed = TEST_SEED;
        options.exportPath = dir.filePath(QStringLiteral("figure.png"));
        options.steps = 3;
        options.clip = true;
        options.width = 640;
        options.height = 480;
        QCOMPARE(RunHeadlessExport(options), 0);
        if (shown.devicePixelRatio() == 1.0) {
            QVERIFY(QImage(options.exportPath).convertToFormat(QImage::Format_RGB32) ==
                    shown.convertToFormat(QImage::Format_RGB32));
        }
    }

private:
    std::unique_ptr<CMainFrame> m_frame;
};

QTEST_MAIN(SceneEditingTest)
#include "scene_editing_test.moc"
