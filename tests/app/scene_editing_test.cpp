/*
 * Drives the main window as a user would, with keys, clicks, drags and dialogs, and checks the
 * drawing, editing, undoing, pasting, saving, opening and exporting of a scene. Results are read
 * back from the scene behind TheScene(), from the panes and the title, and from files in a
 * temporary directory. Refusal tests compare the scene before with the scene after. The answer to
 * a dialog is prepared before the step that opens it. Input given during a reunion pause is held
 * back, so those tests wait for the pause to end before they look at its effect.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <vector>

#include <sys/stat.h>

#include "app/explanation_panel.h"
#include "app/export_picture.h"
#include "app/headless_export.h"
#include "app/save_atomically.h"
#include "app/scene_json.h"
#include "control/input_polygons.h"
#include "control/own_frame.h"
#include "editing_test_support.h"
#include "shell_test_support.h"

using namespace clipora;

namespace {

// Corners in drawing order, clockwise on screen from the top left. The two squares overlap in the
// square 150..200, so clipping them with the intersection gives one piece.
const std::vector<QPoint> RED{{100, 100}, {200, 100}, {200, 200}, {100, 200}};
const std::vector<QPoint> BLUE{{150, 150}, {250, 150}, {250, 250}, {150, 250}};

// The share of pixels where `drawn` differs from `picture` away from the picture's
// colour boundaries: 0 when the two differ only within `reach` pixels of an edge.
double StrayShare(const QImage& drawn, const QImage& picture, int reach)
{
    // Both go to one format first, so the channels compare alike whatever the files held. The two
    // pictures must have the same size, since the loops below run over the second one's rows and
    // columns.
    const QImage x = drawn.convertToFormat(QImage::Format_RGB32);
    const QImage y = picture.convertToFormat(QImage::Format_RGB32);
    // Close enough means under 40 apart in each channel: red 200 against 239 passes, 200 against
    // 240 does not.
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
            // Looks for another colour in the square around the pixel, 5 by 5 for a reach of 2,
            // and stops at the first one found. Neighbours outside the picture do not count as an
            // edge.
            for (int dy = -reach; dy <= reach && !edge; ++dy) {
                for (int dx = -reach; dx <= reach && !edge; ++dx) {
                    const QPoint q(col + dx, row + dy);
                    edge = y.rect().contains(q) && y.pixel(q) != p;
                }
            }
            // A difference beside a boundary is put down to blending and left out; one in the
            // middle of a flat area counts.
            stray += edge ? 0 : 1;
        }
    }
    // A picture that failed to load has no pixels and gives 0 / 0, which is not a number, so a
    // check for less than a limit fails as it should.
    return double(stray) / double(y.width() * y.height());
}

// Answers the next file dialog with `path`, as a user typing it and pressing Enter. The
// name is typed into the dialog's line: selectFile leaves that line alone while it has
// the keyboard.
void ChooseInNextFileDialog(const QString& path)
{
    // To be called before the key that opens the dialog.
    AnswerNextDialog<QFileDialog>([path](QFileDialog& dialog) {
        // This is the object name in Qt's own file dialog; a native dialog has no such child and
        // the check below would fail.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setText(path);
        // QFileDialog makes accept() protected, while QDialog has it public. It is virtual, so the
        // call through the base still runs the file dialog's version.
        static_cast<QDialog&>(dialog).accept();  // as Enter does
    });
}

// Without a window manager nothing gives the main window the keyboard back after a dialog.
void TakeBackTheKeyboard(QWidget& window)
{
    // Shortcuts work in the active window, so the keys a test presses next depend on this.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Next Scene on a clipped scene until a reunion pause holds it; whether one does.
bool StepToAReunionPause(CMainFrame& frame)
{
    // The limit of 500 presses ends the loop when no pause comes; the caller then fails on the
    // result instead of hanging. A view already in a pause gets no press.
    for (int i = 0; i < 500 && !frame.View()->IsPausing(); ++i)
        PressKey(frame, Qt::Key_Right);
    return frame.View()->IsPausing();
}

// Spells a path as the messages and the recent list do: absolute, with the platform's separators.
QString Shown(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

}  // namespace

// A slot whose name ends in _data fills the table for the test of the same name, which Qt Test
// then runs once per row. The window is shared through m_frame, and a test that needs one shows it
// first.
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
        // Starting to draw has to stop the playing, in the view and in the checked state of its
        // command.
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
        // One pixel below the red top edge and far from its corners, so the edge answers, not a
        // vertex.
        QTest::mouseMove(&view, QPoint(150, 101));
        QCOMPARE(view.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(&view, QPoint(400, 400));
        QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);

        // Takes hold of the second red corner; the other three must come through the move
        // unchanged.
        Drag(view, QPoint(200, 100), QPoint(220, 80));
        const std::vector<QPoint> dragged{{100, 100}, {220, 80}, {200, 200}, {100, 200}};
        QCOMPARE(ShownRing(0), dragged);
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownRing(0), RED);
        PressKey(*m_frame, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ShownRing(0), dragged);

        // The pointer goes to blue's third corner first, because Delete acts on the vertex under
        // it. Three corners are left, still a polygon.
        QTest::mouseMove(&view, QPoint(250, 250));
        PressKey(*m_frame, Qt::Key_Delete);
        QCOMPARE(ShownRing(1), (std::vector<QPoint>{{150, 150}, {250, 150}, {150, 250}}));

        // The left edge is the closing one, from the last corner (150, 250) back to the first, so
        // the new vertex belongs at the end of the ring.
        QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(150, 200));  // on the blue square's left edge
        QCOMPARE(ShownRing(1), (std::vector<QPoint>{{150, 150}, {250, 150}, {150, 250}, {150, 200}}));

        PressKey(*m_frame, Qt::Key_Return);
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);
    }

    void aSelfCrossingEditIsRefusedAndTheLastGoodShapeKept()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();

        // Halfway the drag crosses: the polygon shows dashed and the status bar says why.
        StartCrossingDrag(*m_frame);
        QCOMPARE(m_frame->MessagePane()->text(), QStringLiteral("red polygon: edges 2 and 4 cross or touch"));
        // The dashes show the shape is not acceptable as it stands; the solid line has to come
        // back once the release has restored the ring.
        QCOMPARE(TheScene().inputs[0]->m_lineStyle, PS_DASH);
        QCOMPARE(view.cursor().shape(), Qt::ClosedHandCursor);
        PressKey(*m_frame, Qt::Key_Return);  // Start Clipping refuses the shape on screen
        QVERIFY(TheScene().Stage() == SceneStage::Inputs);
        // Let go at x = 50, left of the red square's left side at x = 100. Edge 2 then has to run
        // through that side, which is edge 4: edges are counted from 1, starting at the first
        // corner.
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 150));

        QCOMPARE(m_frame->MessagePane()->text(),
                 QStringLiteral(
                     "Move refused, red polygon: edges 2 and 4 cross or touch: the last good shape is kept"));
        QCOMPARE(ShownRing(0), RED);
        QCOMPARE(TheScene().inputs[0]->m_lineStyle, PS_SOLID);

        // A double-click on a vertex (its presses grab and let go of it) adds nothing.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(ShownRing(0), RED);
    }

    // A bow-tie does not close: the reason is given once, in the status bar and in the
    // panel, which still says it with the status bar hidden, and its two crossing edges are
    // marked on the canvas until the ring is edited.
    void aRefusedRingsEdgesAreMarkedOnTheCanvasAndTheReasonGivenOnce()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        // Triggering toggles: this one hides the status bar and the next shows the panel, so the
        // reason has to reach the panel without the bar being visible.
        m_frame->Action(CommandId::ViewStatusBar)->trigger();
        m_frame->Action(CommandId::ViewExplanation)->trigger();
        QVERIFY(m_frame->statusBar()->isHidden());
        const auto marked = [&view] { return RefusalMarkPixels(ShownFrame(view)); };
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        // The order of the clicks makes the bow-tie: edge 1 runs from (100, 100) to (200, 200),
        // edge 3 from (200, 100) to (100, 200), and they cross at (150, 150).
        for (const QPoint at : {QPoint(100, 100), QPoint(200, 200), QPoint(200, 100), QPoint(100, 200)})
            QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        // One pixel off the last corner, ahead of the closing double-click. Crossing edges alone
        // mark nothing; the marks come with the refusal.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(101, 200));
        QCOMPARE(marked(), 0);
        QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(101, 200));

        const QString reason = QStringLiteral("Cannot close the red polygon: edges 1 and 3 cross or touch. ");
        QVERIFY2(m_frame->MessagePane()->text().startsWith(reason),
                 qPrintable(m_frame->MessagePane()->text()));
        QCOMPARE(m_frame->MessagePane()->text().count(QStringLiteral("cross or touch")), 1);
        QCOMPARE(m_frame->Explanation()->NoticeText(), m_frame->MessagePane()->text());
        // Both edges, over 100 pixels long, in a line some pixels wide.
        QVERIFY2(marked() > 400, qPrintable(QString::number(marked())));
        // Edge 1 and edge 3 are marked three quarters along, clear of their labels.
        const QImage frame = ShownFrame(view);
        // The image is in device pixels, so window positions are scaled before a pixel is read.
        const qreal ratio = view.devicePixelRatioF();
        for (const QPoint along : {QPoint(175, 175), QPoint(125, 175)})
            QCOMPARE(QColor(frame.pixel(along * ratio)), QColor(255, 140, 0));

        // Undo takes back a click and with it the shape the refusal was about, so the marks and
        // the notice must both go.
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(marked(), 0);
        QVERIFY(!m_frame->Explanation()->NoticeText().contains(QStringLiteral("cross")));
    }

    // The marks are for the user looking at the window: an exported picture is of the
    // scene alone, in pixels as in SVG, and the window keeps its marks.
    void exportedPicturesLeaveARefusalsMarksOut()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        m_frame->View()->PasteText(QStringLiteral("POLYGON((100 100, 200 200, 200 100, 100 200, 100 100))"));
        // Each of the two crossing diagonals spans 100 rows. One pixel a row would make about 200,
        // so over 400 asks for lines a few pixels wide.
        QVERIFY(RefusalMarkPixels(ShownFrame(view)) > 400);
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("frame.png"));
        QCOMPARE(m_frame->Files().Export(png), std::string());
        const QImage written(png);
        // The same size as the window's frame, so the missing marks are not due to a picture that
        // was cut or scaled.
        QCOMPARE(written.size(), ShownFrame(view).size());
        QCOMPARE(RefusalMarkPixels(written), 0);
        QVERIFY(RefusalMarkPixels(ShownFrame(view)) > 400);
    }

    // A drag that crosses its polygon's edges and a command that refuses the shape on
    // show: the edges it names are marked, as the release marks them, until the drag moves.
    void aCommandRefusingADragInProgressMarksItsEdges_data()
    {
        // Key and modifiers are kept as plain ints and turned back into Qt's types where they are
        // pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("command");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "Start Clipping";
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier)
                                    << "Step Through Clipping";
    }

    void aCommandRefusingADragInProgressMarksItsEdges()
    {
        // QFETCH finds a column by its name and type, so both must agree with the _data function.
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, command);
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        StartCrossingDrag(*m_frame);
        // The drag already crosses here; only the refused command may bring the marks.
        QCOMPARE(RefusalMarkPixels(ShownFrame(view)), 0);

        PressKey(*m_frame, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_frame->MessagePane()->text(),
                 command + QStringLiteral(" refused, red polygon: edges 2 and 4 cross or touch"));
        // Matters for the Ctrl+Right row: the refused command must not have begun a step-through.
        QVERIFY(view.ClipSteps() == nullptr);
        QVERIFY2(RefusalMarkPixels(ShownFrame(view)) > 400,
                 qPrintable(QString::number(RefusalMarkPixels(ShownFrame(view)))));
        // Edge 4, from (100, 200) up to (100, 100), near its top, clear of the labels.
        QCOMPARE(QColor(ShownFrame(view).pixel(QPoint(100, 120) * view.devicePixelRatioF())),
                 QColor(255, 140, 0));

        QTest::mouseMove(&view, QPoint(230, 70));
        QCOMPARE(RefusalMarkPixels(ShownFrame(view)), 0);
        // Ends the drag, so the button is not left pressed when the window is destroyed.
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(230, 70));
    }

    void startClippingRefusesAPolygonStillBeingDrawn()
    {
        m_frame = ShowFrame();
        StartRedPolygon(*m_frame);
        QCOMPARE(TheScene().inputs[0]->m_lineStyle, PS_DASH);
        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(
            m_frame->MessagePane()->text(),
            QStringLiteral("Start Clipping refused, red polygon: not closed yet (double-click closes it)"));
        QVERIFY(TheScene().Stage() == SceneStage::Inputs);
        // Undo takes back the last click.
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        // One corner left shows that two had been placed and that undo works on single clicks, not
        // on the polygon.
        QCOMPARE(TheScene().inputs[0]->m_vertices.size(), std::size_t{1});
    }

    void ctrlVPastesAWktPolygonOnlyWhileDrawing()
    {
        m_frame = ShowFrame();
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("POLYGON((100 100, 200 100, 200 200, 100 200, 100 100))"));
        BuildStoppedScene(*m_frame);
        // The scene is stopped, not being drawn, so the paste has to leave the snapshot equal
        // although the clipboard holds a good polygon.
        const SceneSnapshot stopped = TakeSnapshot();
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(TakeSnapshot(), stopped);

        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        // A pasted ring is closed at once, so red is done and the next paste goes to blue. The
        // repeated last point of the text does not become a fifth corner.
        QCOMPARE(ShownRing(0), RED);
        // The last coordinate is no number. The refusal must leave blue's turn open for the good
        // text that follows.
        clipboard->setText(QStringLiteral("POLYGON((150 150, 250 150, 250 x))"));
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(
            m_frame->MessagePane()->text().startsWith(QStringLiteral("Paste refused: not a WKT polygon")),
            qPrintable(m_frame->MessagePane()->text()));
        QVERIFY(m_frame->View()->IsDrawing());
        clipboard->setText(QStringLiteral("POLYGON((150 150, 250 150, 250 250, 150 250))"));
        // Shift+Insert pastes as Ctrl+V does. This ring does not repeat its first point and still
        // closes, which ends the drawing.
        PressKey(*m_frame, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(ShownRing(1), BLUE);
        QVERIFY(!m_frame->View()->IsDrawing());
    }

    // The pair: red is taken, and blue, whose corners lie where the tolerance
    // cannot be resolved, is refused in words while blue is still being drawn.
    void aPastedPolygonBeyondTheLimitIsRefusedInWords()
    {
        m_frame = ShowFrame();
        QClipboard* clipboard = QGuiApplication::clipboard();
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        clipboard->setText(QStringLiteral("POLYGON((100 100, 300 100, 300 250, 100 250, 100 100))"));
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        // Five points in the text, four corners in the ring: the closing point is dropped.
        QCOMPARE(TheScene().inputs[0]->m_vertices.size(), std::size_t{4});
        // 1e155 is a finite double, but its square, 1e310, is beyond what a double holds. The
        // refusal must come from the limit of 1e8, at the first corner read.
        clipboard->setText(QStringLiteral(
            "POLYGON((-1e155 -1e155, 1e155 -1e155, 1e155 1e155, -1e155 1e155, -1e155 -1e155))"));
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        const QString refusal = m_frame->MessagePane()->text();
        QVERIFY2(refusal.startsWith(
                     QStringLiteral("Pasted polygon refused: vertex 1: coordinate -1e+155 is beyond "
                                    "±1e+08, where the tolerance of 1e-05 cannot be resolved.")),
                 qPrintable(refusal));
        QVERIFY(m_frame->View()->IsDrawing());
        QVERIFY(TheScene().inputs[1]->m_vertices.empty());
        // The refusal names blue, which shows that red was accepted as closed and that the refused
        // paste left nothing behind to clip.
        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(
            m_frame->MessagePane()->text(),
            QStringLiteral("Start Clipping refused, blue polygon: not closed yet (double-click closes it)"));
    }

    void playTurnsEditedPolygons()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        Drag(view, QPoint(200, 100), QPoint(220, 80));
        // Read after the drag and before playing, so that a change can come from the turning
        // alone.
        const double angle = TheScene().inputs[0]->m_angle;
        PressKey(*m_frame, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(view.IsPlaying());
        // The turning happens in the event loop, so this keeps it running until the angle moves or
        // the wait times out.
        QTRY_VERIFY(TheScene().inputs[0]->m_angle != angle);
        // While playing a press edits nothing.
        const std::size_t vertices = TheScene().inputs[0]->m_vertices.size();
        QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(TheScene().inputs[0]->m_vertices.size(), vertices);
    }

    void savedSceneOpensIdentically()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        // One step on, so that the saved scene is not simply the one the seed gives at the start.
        PressKey(*m_frame, Qt::Key_Right);
        const std::optional<SceneDescription> before = DescribeScene(TheScene());
        QVERIFY(before);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scene.json"));
        QCOMPARE(m_frame->Files().SaveAs(path), std::string());
        PressKey(*m_frame, Qt::Key_Space);
        // Makes sure the new scene differs; otherwise opening the file could do nothing and the
        // last check would still pass.
        QVERIFY(!(*DescribeScene(TheScene()) == *before));
        QCOMPARE(m_frame->Files().Open(path), std::string());
        QVERIFY(*DescribeScene(TheScene()) == *before);
    }

    void aClippedSceneIsSavedWithTheSpinsItHadBeforeTheClipping()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        const double spin = TheScene().inputs[0]->m_angularVelocity;
        // With a spin of zero the comparison at the end could not tell the saved value from the
        // one clipping leaves.
        QVERIFY(spin != 0.0);
        PressKey(*m_frame, Qt::Key_Return);
        // Clipping stops the polygons, so the file's spin has to come from what was kept from
        // before, not from the polygon as it is now.
        QCOMPARE(TheScene().inputs[0]->m_angularVelocity, 0.0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clipped.json"));
        QCOMPARE(m_frame->Files().SaveAs(path), std::string());
        // Reads the file directly, so the check is on what was written and not on what opening
        // would make of it.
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
        // The complaint blocks in its own loop, so this is queued first and runs inside it. If no
        // box is open, the text stays empty and the comparison fails.
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr) {
                shown = box->text();
                box->accept();
            }
        });
        m_frame->Files().OpenOrComplain(path);
        // The box gives the file's name without its directory. Polygons and vertices are counted
        // from 1: the bad entry is the fifth of the second ring.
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
        // Puts a good triangle first and the piece under test second, so the messages about a
        // polygon have to name polygon 2.
        auto scene = [&good](const QByteArray& second, const QByteArray& version = "1") {
            return "{\"version\": " + version + ", \"polygons\": [" + good + ", " + second + "]}";
        };
        QTest::newRow("not JSON") << QByteArray("scene") << "line 1, column 2: not JSON (illegal value)";
        // Both polygons are good here, which leaves the version as the one thing to refuse.
        QTest::newRow("wrong version") << scene(good, "3") << "version 3 is not supported (expected 1 or 2)";
        QTest::newRow("missing field")
            << scene("{\"ring\": [[0, 0], [9, 0], [0, 9]], \"angle\": 0, \"spin\": 0}")
            << "polygon 2, missing field \"position\"";
        // Edge 1 from (0, 0) to (9, 9) and edge 3 from (9, 0) to (0, 9) cross at (4.5, 4.5).
        QTest::newRow("not simple")
            << scene("{\"ring\": [[0, 0], [9, 9], [9, 0], [0, 9]], \"position\": [0, 0], "
                     "\"angle\": 0, \"spin\": 0}")
            << "polygon 2, edges 1 and 3 cross or touch";
        // 1e500 is too large for a double, which ends near 1.8e308, so this is refused while the
        // text is read and the message gives a column instead of a vertex.
        QTest::newRow("not finite") << scene("{\"ring\": [[0, 0], [9, 0], [0, 9]], \"position\": [0, 0], "
                                             "\"angle\": 1e500, \"spin\": 0}")
                                    << "line 1, column 176: not a finite number";
        QTest::newRow("not a number") << scene("{\"ring\": [[0, 0], [9, 0], [9, 9], [0, 9], [\"five\", 4]], "
                                               "\"position\": [5, 5], \"angle\": 0, \"spin\": 0}")
                                      << "polygon 2, vertex 5: not a number";
        // 1e308 still fits a double and gets through the reading; the limit on coordinates then
        // refuses it and names the vertex.
        QTest::newRow("beyond the limit")
            << scene("{\"ring\": [[0, 0], [1e308, 0], [0, 9]], \"position\": [5, 5], \"angle\": 0, "
                     "\"spin\": 0}")
            << "polygon 2, vertex 2: coordinate 1e+308 is beyond ±1e+08, where the tolerance of 1e-05 cannot "
               "be resolved";
    }

    void badFilesAreRefusedAndTheSceneStays()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        // A step first, so that a refusal which fell back to the starting scene would be noticed.
        PressKey(*m_frame, Qt::Key_Right);
        const SceneSnapshot before = TakeSnapshot();
        const std::optional<SceneDescription> described = DescribeScene(TheScene());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        std::string error;
        QVERIFY(SaveAtomically(path, text, error));
        // The whole message is compared, so a change of wording has to be made in the table too.
        QCOMPARE(QString::fromStdString(m_frame->Files().Open(path)), message);
        QCOMPARE(TakeSnapshot(), before);
        QVERIFY(*DescribeScene(TheScene()) == *described);
    }

    void aPipeOrADeviceIsRefusedAndTheSceneStays_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a named pipe") << true;
        QTest::newRow("a link to /dev/zero") << false;
    }

    void aPipeOrADeviceIsRefusedAndTheSceneStays()
    {
        QFETCH(bool, pipe);
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scene.json"));
        // Opening a pipe that has no writer blocks, and /dev/zero has no end, so a reader that did
        // not look at the kind of file first would hang here.
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        const SceneSnapshot before = TakeSnapshot();
        const std::string problem = m_frame->Files().Open(path);
        const std::string kind = pipe ? "a named pipe" : "a character device";
        // For the link, the kind named is that of its target, the device, and not the link itself.
        QCOMPARE(problem, "it is " + kind + ", not a regular file");
        QCOMPARE(TakeSnapshot(), before);

        // The command line's scene file and the headless export are read the same way.
        CommandLine options;
        options.sceneFile = path;
        options.exportPath = dir.filePath(QStringLiteral("picture.png"));
        // The headless run reports the refusal with 1 and must not leave a picture behind.
        QCOMPARE(RunHeadlessExport(options), 1);
        QVERIFY(!QFile::exists(options.exportPath));
    }

    void anExportIsWrittenInTheFormatItsNameEnds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "frame.png" << QByteArray("png");
        QTest::newRow("jpg") << "frame.jpg" << QByteArray("jpeg");
        QTest::newRow("BMP in capitals") << "frame.BMP" << QByteArray("bmp");
    }

    void anExportIsWrittenInTheFormatItsNameEnds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        // Image writers come as plugins, so a format may be missing; the test is then skipped, not
        // failed. The suffix is put in lower case to match the list.
        if (!RasterPictureFormats().contains(QFileInfo(name).suffix().toLower()))
            QSKIP("Qt here has no writer for this format");
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QCOMPARE(m_frame->Files().Export(path), std::string());
        QCOMPARE(m_frame->MessagePane()->text(), QStringLiteral("Picture exported to ") + Shown(path));
        QImageReader reader(path);
        // Makes the reader go by the bytes and not by the suffix, so a picture in one format under
        // the name of another is caught.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), m_frame->View()->CurrentFrame().size());
    }

    // Typed in the dialog, "frame.jpg" is written as a JPEG of that name, and a name of
    // no picture format is refused in words.
    void ctrlEExportsByTheTypedExtensionAndRefusesOthers()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        QTemporaryDir dir;
        const QString jpg = dir.filePath(QStringLiteral("frame.jpg"));
        ChooseInNextFileDialog(jpg);
        PressKey(*m_frame, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(jpg));
        // The typed extension has to be kept as it is, with no default one added behind it.
        QVERIFY(!QFile::exists(jpg + QStringLiteral(".png")));
        QImageReader reader(jpg);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("jpeg"));

        const QString text = dir.filePath(QStringLiteral("frame.txt"));
        const std::string refused = m_frame->Files().Export(text);
        // rfind from position 0 can match only at the start, so this checks how the text begins.
        // The list of formats after it varies with Qt's plugins; .png alone is checked separately.
        QVERIFY2(refused.rfind("cannot export " + text.toStdString() +
                                   ": the name must end in .svg or in one of .",
                               0) == 0,
                 refused.c_str());
        QVERIFY(refused.find(".png") != std::string::npos);
        QVERIFY(!QFile::exists(text));
    }

    void theTitleNamesTheFileAndCtrlSSavesToIt()
    {
        m_frame = ShowFrame();
        // The title is read from the native window, which exists once the frame has been shown.
        const QWindow& window = *m_frame->windowHandle();
        QCOMPARE(window.title(), QStringLiteral("Clipora"));
        DrawTwoSquares(*m_frame);
        // The star stands for changes not yet saved.
        QCOMPARE(window.title(), QStringLiteral("Clipora*"));

        // The first Ctrl+S asks for a file, as Save Scene As does.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("squares.json"));
        ChooseInNextFileDialog(path);
        PressKey(*m_frame, Qt::Key_S, Qt::ControlModifier);
        // The file appears when the dialog's answer has been handled, so this waits for it before
        // the title is read.
        QTRY_VERIFY(QFile::exists(path));
        TakeBackTheKeyboard(*m_frame);
        QCOMPARE(window.title(), QStringLiteral("squares.json \u2014 Clipora"));
        QCOMPARE(m_frame->MessagePane()->text(), QStringLiteral("Scene saved to ") + Shown(path));

        // Then it writes to that file without asking.
        Drag(*m_frame->View(), QPoint(200, 100), QPoint(220, 80));
        QCOMPARE(window.title(), QStringLiteral("squares.json* \u2014 Clipora"));
        // No answer is prepared for a dialog here: the save has to go through without one.
        PressKey(*m_frame, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(window.title(), QStringLiteral("squares.json \u2014 Clipora"));
        // The file must hold the dragged shape, not the squares of the first save.
        QVERIFY(*ReadSceneFile(path).scene == *DescribeScene(TheScene()));

        // Ctrl+Shift+S always asks.
        const QString other = dir.filePath(QStringLiteral("other.json"));
        ChooseInNextFileDialog(other);
        PressKey(*m_frame, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(QFile::exists(other));
        TakeBackTheKeyboard(*m_frame);
        // Saving under another name makes that file the window's own, so a later Ctrl+S would go
        // there.
        QCOMPARE(window.title(), QStringLiteral("other.json \u2014 Clipora"));

        // A new scene has no file; Ctrl+O opens one with its name.
        PressKey(*m_frame, Qt::Key_Space);
        QCOMPARE(window.title(), QStringLiteral("Clipora"));
        // Opens squares.json, not the file saved last, so the title shows that the choice in the
        // dialog counted.
        ChooseInNextFileDialog(path);
        PressKey(*m_frame, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(window.title(), QStringLiteral("squares.json \u2014 Clipora"));
        QVERIFY(*ReadSceneFile(path).scene == *DescribeScene(TheScene()));
    }

    void recentScenesListsTheLastFilesAndOpensThem()
    {
        m_frame = ShowFrame();
        DrawTwoSquares(*m_frame);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.json"));
        const QString second = dir.filePath(QStringLiteral("second.json"));
        QCOMPARE(m_frame->Files().SaveAs(first), std::string());
        // A new scene between the two saves gives the files different contents, so the reopened
        // one can be told by its ring.
        PressKey(*m_frame, Qt::Key_Space);
        QCOMPARE(m_frame->Files().SaveAs(second), std::string());
        QAction* recent = m_frame->Action(CommandId::FileRecent);
        QVERIFY(recent->isEnabled());
        QMenu* menu = recent->menu();
        QVERIFY(menu != nullptr);
        // Sends the signal a menu gives before it opens, so that a list filled at that moment is
        // up to date without the menu being shown.
        emit menu->aboutToShow();
        const QList<QAction*> items = menu->actions();
        // The test looks at the top two entries, so further ones below them do no harm.
        QVERIFY(items.size() >= 2);
        // The latest file comes first, with its place in the list as the access key.
        QCOMPARE(items[0]->text(), QStringLiteral("&1 ") + Shown(second));
        QCOMPARE(items[1]->text(), QStringLiteral("&2 ") + Shown(first));
        items[1]->trigger();
        QCOMPARE(ShownRing(0), RED);
        QCOMPARE(m_frame->windowHandle()->title(), QStringLiteral("first.json \u2014 Clipora"));
    }

    void undoBringsBackADrawingANewSceneReplaced_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Space") << "Space";
        QTest::newRow("Draw Polygons") << "Draw Polygons";
        QTest::newRow("Open Scene") << "Open Scene";
    }

    void undoBringsBackADrawingANewSceneReplaced()
    {
        QFETCH(QString, command);
        m_frame = ShowFrame();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("random.json"));
        // Gives the Open Scene row a file that differs from the two squares drawn after it.
        BuildStoppedScene(*m_frame);
        QCOMPARE(m_frame->Files().SaveAs(file), std::string());
        DrawTwoSquares(*m_frame);
        if (command == QLatin1String("Space"))
            PressKey(*m_frame, Qt::Key_Space);
        else if (command == QLatin1String("Draw Polygons"))
            PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        else
            QCOMPARE(m_frame->Files().Open(file), std::string());
        // In the Draw Polygons row this describes a drawing without a single click; it must have a
        // description too, for redo to be compared with.
        const std::optional<SceneDescription> replacing = DescribeScene(TheScene());
        QVERIFY(replacing);
        // The squares must really be gone, or the undo below would prove nothing.
        QVERIFY(ShownRing(0) != RED);

        // One undo brings back both polygons, and in the Draw Polygons row it also ends the
        // drawing.
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownRing(0), RED);
        QCOMPARE(ShownRing(1), BLUE);
        QVERIFY(!m_frame->View()->IsDrawing());
        PressKey(*m_frame, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(*DescribeScene(TheScene()) == *replacing);
    }

    void startClippingDuringASimpleDragKeepsTheShapeAndClipsIt()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        // The drag is done by hand rather than with Drag(), because the button has to be down when
        // Enter comes.
        QTest::mouseMove(&view, QPoint(200, 100));
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 100));
        QTest::mouseMove(&view, QPoint(230, 70));
        // At (230, 70) the ring is still simple, so the command keeps the shape as if released
        // there and clips it.
        PressKey(*m_frame, Qt::Key_Return);
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(230, 70));
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);  // the release has nothing left to do
        QCOMPARE(ShownRing(0), (std::vector<QPoint>{{100, 100}, {230, 70}, {200, 200}, {100, 200}}));
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);  // the move is in the history
        QCOMPARE(ShownRing(0), RED);
        QVERIFY(TheScene().Stage() == SceneStage::Inputs);
    }

    void saveRefusesAPolygonBeingDrawn()
    {
        m_frame = ShowFrame();
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        QTest::mouseClick(m_frame->View(), Qt::LeftButton, {}, QPoint(100, 100));
        QTemporaryDir dir;
        // One click has been made, so red is open: the save answers with the reason and creates no
        // file.
        QCOMPARE(m_frame->Files().SaveAs(dir.filePath(QStringLiteral("s.json"))),
                 std::string("a polygon is still being drawn: double-click to close it first"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("s.json"))));
    }

    void exportedPngIsTheBackBufferAndTheSvgDrawsTheSame()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        PressKey(*m_frame, Qt::Key_Return);
        // A step after the clip, so the pictures show more than its first frame.
        PressKey(*m_frame, Qt::Key_Right);
        CChildView& view = *m_frame->View();
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("frame.png"));
        const QString svg = dir.filePath(QStringLiteral("frame.svg"));
        QCOMPARE(m_frame->Files().Export(png), std::string());
        QCOMPARE(m_frame->Files().Export(svg), std::string());

        const QImage written(png);
        // PNG loses nothing, so the pixels must match exactly.
        QVERIFY(written.convertToFormat(QImage::Format_RGB32) == ShownFrame(view));
        QVERIFY(QSvgRenderer(svg).isValid());
        // Drawn at the size of the PNG, as StrayShare compares the two pixel by pixel.
        const QImage drawn = RenderedSvg(svg, written.size());
        // Antialiased, the drawing blends its edges; it must agree everywhere else.
        const double stray = StrayShare(drawn, written, 2);
        // In a picture of 640 by 480, for example, 0.0005 of the 307200 pixels allows 153 stray
        // ones.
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
        // Moving a red corner makes the clip out of date, so the scene falls back to its inputs.
        Drag(*m_frame->View(), QPoint(200, 100), QPoint(220, 80));
        QVERIFY(TheScene().Stage() == SceneStage::Inputs);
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
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);
        // The pause has to be running when the drag begins, or nothing would be held back.
        QVERIFY(StepToAReunionPause(*m_frame));

        Drag(view, QPoint(200, 100), QPoint(220, 80));
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);  // nothing yet
        // Waiting runs the event loop, which lets the pause end; the held input is then carried
        // out.
        QTRY_VERIFY_WITH_TIMEOUT(!view.IsPausing(), 5000);
        // Then in the order given: the move, and its undo.
        QVERIFY(TheScene().Stage() == SceneStage::Inputs);
        QCOMPARE(ShownRing(0), RED);
        // Redo has a move to bring back, so the drag was carried out and then undone. Had it been
        // dropped, the red square would look the same until here.
        PressKey(*m_frame, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ShownRing(0), (std::vector<QPoint>{{100, 100}, {220, 80}, {200, 200}, {100, 200}}));
    }

    // Clicks given right after Draw Polygons, while the pause still holds it back, wait
    // with it and draw once it has run.
    void aDrawingClickedDuringAReunionPauseIsDrawnAfterIt()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        PressKey(*m_frame, Qt::Key_Return);
        QVERIFY(StepToAReunionPause(*m_frame));

        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(300, 100));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 250));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(201, 250));  // the double-click's second press
        QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(201, 250));
        // Checks that the clicks came while the pause was still on; if it had ended sooner, they
        // would not have been held at all.
        QVERIFY(view.IsPausing());
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);  // nothing yet

        QTRY_VERIFY_WITH_TIMEOUT(!view.IsPausing(), 5000);
        // Red is closed by the double-click and blue is next, so the drawing goes on.
        QVERIFY(view.IsDrawing());
        QVERIFY(!TheScene().Empty());
        // Three corners: the presses at (201, 250), one pixel from the last corner, close the ring
        // and add no fourth.
        QCOMPARE(ShownRing(0), (std::vector<QPoint>{{100, 100}, {300, 100}, {200, 250}}));
    }

    // Delete acts on the vertex under the pointer when its turn comes, not on one that a
    // command waiting ahead of it has taken away.
    void deleteDuringAReunionPauseActsOnTheSceneOfItsTurn()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        PressKey(*m_frame, Qt::Key_Return);
        // The pointer rests on the second red corner before the pause, so Delete would have a
        // vertex to take if it acted on the old scene.
        QTest::mouseMove(&view, QPoint(200, 100));
        QVERIFY(StepToAReunionPause(*m_frame));

        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Delete);
        QTRY_VERIFY_WITH_TIMEOUT(!view.IsPausing(), 5000);
        QVERIFY(view.IsDrawing());
        // Either nothing has been drawn or red has no corners yet; Empty() is asked first, so
        // ShownRing() is reached only for a scene that is not empty.
        QVERIFY(TheScene().Empty() || ShownRing(0).empty());
    }

    void headlessExportDrawsWhatTheViewShows()
    {
        // A bare view of the picture's size, seeded as the command line seeds.
        auto view = std::make_unique<CChildView>(TEST_SEED);
        view->resize(640, 480);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->OnPlay();
        view->OnPlay();
        // Three steps and then the clip, the same as the steps and clip options given to the
        // headless run below.
        for (int i = 0; i < 3; ++i)
            view->OnNextScene();
        view->OnStartClipping();
        // Taken before the view is destroyed, as it is what the exported file is compared with.
        const QImage shown = view->CurrentFrame();
        view.reset();

        QTemporaryDir dir;
        CommandLine options;
        // The same seed has to give the same random scene, or the pictures could not match.
        options.seed = TEST_SEED;
        options.exportPath = dir.filePath(QStringLiteral("figure.png"));
        options.steps = 3;
        options.clip = true;
        options.width = 640;
        options.height = 480;
        QCOMPARE(RunHeadlessExport(options), 0);
        // On a scaled display the view's frame has more pixels than the 640 by 480 asked for, so
        // the comparison is made at a ratio of 1.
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
