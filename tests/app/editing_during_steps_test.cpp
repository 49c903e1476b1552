// Editing meets the step-through: it refuses what Start Clipping refuses, and an edit
// that changes the polygons leaves it first, so no step describes polygons that changed.
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "editing_test_support.h"

using namespace clipora;

namespace {

// The corners stand in the order DrawSquare clicks them for the square at (100, 100), since
// ShownRing is compared element by element, start corner included.
const std::vector<QPoint> RED{{100, 100}, {200, 100}, {200, 200}, {100, 200}};

using Action = std::function<void(CMainFrame&)>;

}  // namespace

// Lets an edit travel as a column of the test's data table. The macro specializes a Qt template,
// so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Action)

class EditingDuringStepsTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this after each test function and each data row, also when a failed check has
    // returned early, so no window or its timer outlives its test.
    void cleanup() { m_frame.reset(); }

    void theStepThroughRefusesAPolygonStillBeingDrawn()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        StartRedPolygon(*m_frame);
        // Only two corners are placed so far, so the ring is open and there is nothing that could
        // be clipped.
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(view.ClipSteps(), nullptr);
        QCOMPARE(m_frame->MessagePane()->text(),
                 QStringLiteral("Step Through Clipping refused, red polygon: not closed yet (double-click "
                                "closes it)"));
        // The refusal must leave the drawing mode, the stage and both placed corners as they were.
        QVERIFY(view.IsDrawing());
        QVERIFY(TheScene().Stage() == SceneStage::Inputs);
        QCOMPARE(TheScene().inputs[0]->m_vertices.size(), std::size_t{2});
        // Drawing goes on where it was.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(TheScene().inputs[0]->m_vertices.size(), std::size_t{3});
    }

    void theStepThroughRefusesAShapeThatIsNotSimple()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        // The dragged corner gives (100, 100), (50, 150), (200, 200), (100, 200). Edge 2 runs from
        // (50, 150) to (200, 200) and passes x = 100 at about y = 167, which lies on edge 4, the
        // side from (100, 200) to (100, 100).
        StartCrossingDrag(*m_frame);
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(view.ClipSteps(), nullptr);
        QCOMPARE(m_frame->MessagePane()->text(),
                 QStringLiteral("Step Through Clipping refused, red polygon: edges 2 and 4 cross or touch"));
        // Letting go while the edges still cross gives up the drag, and the corner returns to
        // (200, 100).
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 150));
        QCOMPARE(ShownRing(0), RED);
        // The last good shape steps through.
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(view.ClipSteps() != nullptr);
    }

    void theStepThroughKeysJumpToItsEndsAndFromPhaseToPhase()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        PressKey(*m_frame, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view.ClipSteps(), nullptr);  // nothing to jump in yet
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        // The pointer is kept over all the key presses below. That holds only while a jump moves
        // the index inside the same object, which the last check of this test confirms.
        const ClipStepThrough* steps = view.ClipSteps();
        QVERIFY(steps != nullptr);
        const std::size_t count = steps->steps.size();

        PressKey(*m_frame, Qt::Key_End, Qt::ControlModifier);
        // The index counts from 0 and the pane from 1, so the last index, count - 1, reads as step
        // count.
        QCOMPARE(steps->index, count - 1);
        // One arg call replaces every %1 in the text, so count fills both places.
        QCOMPARE(m_frame->StatePane()->text(), QStringLiteral("Step %1 of %1").arg(count));
        PressKey(*m_frame, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(steps->index, std::size_t{0});
        QCOMPARE(m_frame->StatePane()->text(), QStringLiteral("Step 1 of %1").arg(count));
        // From the inputs each press goes to the start of the next phase, however many steps the
        // phase in between has.
        PressKey(*m_frame, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(steps->Current().phase, StepPhase::Crossings);
        PressKey(*m_frame, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(steps->Current().phase, StepPhase::WalkOfA);
        // Going back from the first step of red's walk lands on the start of the crossings, not on
        // their last step.
        PressKey(*m_frame, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(steps->Current().phase, StepPhase::Crossings);
        QCOMPARE(steps->steps[steps->index - 1].phase, StepPhase::Inputs);  // the phase's first step
        QCOMPARE(view.ClipSteps(), steps);                                  // still the same step-through
    }

    void anEditLeavesTheStepThroughAndActs_data()
    {
        // Each row holds an edit and the number of red vertices that must remain after it.
        QTest::addColumn<Action>("edit");
        QTest::addColumn<std::size_t>("redVertices");
        // Moving the top right corner outwards keeps the ring simple, so the drag is accepted and
        // the count stays 4.
        QTest::newRow("drag") << Action([](CMainFrame& f) {
            Drag(*f.View(), QPoint(200, 100), QPoint(220, 80));
        }) << std::size_t{4};
        // (130, 100) lies on the top edge and away from its corners, so the double-click adds a
        // fifth vertex instead of grabbing one.
        QTest::newRow("insert on an edge") << Action([](CMainFrame& f) {
            QTest::mouseDClick(f.View(), Qt::LeftButton, {}, QPoint(130, 100));
        }) << std::size_t{5};
        // Delete acts on the vertex under the pointer, so the pointer has to be moved there first;
        // 4 vertices become 3.
        QTest::newRow("delete") << Action([](CMainFrame& f) {
            QTest::mouseMove(f.View(), QPoint(100, 100));
            PressKey(f, Qt::Key_Delete);
        }) << std::size_t{3};
        // Undo takes back the blue polygon's closing double-click.
        QTest::newRow("undo") << Action([](CMainFrame& f) { PressKey(f, Qt::Key_Z, Qt::ControlModifier); })
                              << std::size_t{4};
        // Draw Polygons starts over with empty rings, hence 0 red vertices.
        QTest::newRow("draw polygons")
            << Action([](CMainFrame& f) { PressKey(f, Qt::Key_D, Qt::ControlModifier); }) << std::size_t{0};
    }

    void anEditLeavesTheStepThroughAndActs()
    {
        QFETCH(Action, edit);
        QFETCH(std::size_t, redVertices);
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        // Taken before the edit, to show afterwards that an edit of red left blue alone.
        const std::vector<QPoint> blue = ShownRing(1);
        // The first press enters at step 1 and the other two move on, which gives step 3.
        for (int i = 0; i < 3; ++i)
            PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(view.ClipSteps() != nullptr);
        QVERIFY(m_frame->StatePane()->text().startsWith(QStringLiteral("Step 3 of")));

        edit(*m_frame);
        // Leaving the steps is not enough: the vertex count below proves that the same input also
        // carried out its edit and was not used up by the leaving.
        QCOMPARE(view.ClipSteps(), nullptr);
        QCOMPARE(TheScene().inputs[0]->m_vertices.size(), redVertices);
        QVERIFY(!view.IsPlaying());
        QVERIFY(!m_frame->StatePane()->text().startsWith(QStringLiteral("Step")));
        // Two rows have no closed blue ring to compare: Draw Polygons empties the scene, and undo
        // opens the blue ring again.
        if (redVertices != 0 && QTest::currentDataTag() != QByteArray("undo"))
            QCOMPARE(ShownRing(1), blue);
    }

    // Entered while playing, the step-through gives the animation back on leaving, but
    // not to an edit: editing is done on a still scene.
    void anEditKeepsTheAnimationStopped()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        // The animation has to run before the step-through is entered, as only then is there
        // something to give back on leaving.
        PressKey(*m_frame, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(view.IsPlaying());
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(view.ClipSteps() != nullptr);
        // The animation may have moved the squares, so the drag starts from where the corner is
        // shown now, not from the (200, 100) it was drawn at.
        const std::vector<QPoint> shown = ShownRing(0);
        Drag(view, shown[1], shown[1] + QPoint(15, -15));
        QCOMPARE(view.ClipSteps(), nullptr);
        QVERIFY(!view.IsPlaying());
        // The view's flag, its timer and the menu's check mark are tested apart, as each could be
        // left behind in the playing state.
        QVERIFY(!view.IsAnimationTimerActive());
        QVERIFY(!m_frame->Action(CommandId::Play)->isChecked());
        QCOMPARE(ShownRing(0)[1], shown[1] + QPoint(15, -15));
    }

    void whatChangesNothingKeepsTheStepThrough()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        BuildStoppedScene(*m_frame);  // a random scene: nothing to undo or redo
        // Two presses give index 1, one past the start, so a step-through that was silently left
        // and entered again at 0 would be noticed below.
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(view.ClipSteps() != nullptr);
        const std::vector<QPoint> red = ShownRing(0);
        // With an empty history neither key has anything to change, so neither may end the
        // step-through.
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        PressKey(*m_frame, Qt::Key_Y, Qt::ControlModifier);
        // A click on a vertex grabs it and lets it go where it was.
        QTest::mouseMove(&view, red[0]);
        QTest::mouseClick(&view, Qt::LeftButton, {}, red[0]);
        QVERIFY(view.ClipSteps() != nullptr);
        QCOMPARE(view.ClipSteps()->index, std::size_t{1});
        QCOMPARE(ShownRing(0), red);
    }

    // Esc leaves the step-through; while drawing it has nothing to leave and takes nothing away.
    void escWhileDrawingKeepsTheDrawing()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        StartRedPolygon(*m_frame);
        // The drawing's message is kept, to show that Esc does not replace it either.
        const QString line = m_frame->MessagePane()->text();
        PressKey(*m_frame, Qt::Key_Escape);
        QVERIFY(view.IsDrawing());
        QCOMPARE(TheScene().inputs[0]->m_vertices.size(), std::size_t{2});
        QCOMPARE(m_frame->MessagePane()->text(), line);
        QVERIFY(!view.IsPlaying());
    }

    // The window's Export Picture writes the frame on show, the step's marks included.
    void anExportedStepKeepsItsMarks()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        DrawTwoSquares(*m_frame);
        for (int i = 0; i < 3; ++i)
            PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        // The folder and both exported files are removed when this object goes out of scope.
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("step.png"));
        const QString svg = dir.filePath(QStringLiteral("step.svg"));
        QCOMPARE(m_frame->Files().Export(png), std::string());
        QCOMPARE(m_frame->Files().Export(svg), std::string());
        QVERIFY(view.ClipSteps() != nullptr);

        // Images of different formats never compare equal, so the file is brought to the format
        // ShownFrame returns before the pixel by pixel comparison.
        const QImage written = QImage(png).convertToFormat(QImage::Format_RGB32);
        QVERIFY(written == ShownFrame(view));
        // Crossing 1 of the two squares, (200, 150), carries its mark in the picture and the drawing.
        const QColor entry(0, 160, 0);
        // (200, 150) is a point of the view. On a scaled display the written picture has more
        // pixels than the view has points, so the position fits only at ratio 1.
        if (view.devicePixelRatioF() == 1.0)
            QCOMPARE(written.pixelColor(200, 150), entry);
        // The drawing is rendered at the view's own size, so the point holds at any display scale:
        // red's side x = 200 meets blue's side y = 150 there.
        const QColor got = RenderedSvg(svg, view.size()).pixelColor(200, 150);
        // Smoothed edges may blend the colour a little, so each channel may be off by up to 7;
        // green passes from 153 to 167.
        QVERIFY2(std::abs(got.red() - entry.red()) < 8 && std::abs(got.green() - entry.green()) < 8 &&
                     std::abs(got.blue() - entry.blue()) < 8,
                 qPrintable(got.name()));
    }

private:
    // Each test sets this first and cleanup empties it. The view and panes the tests refer to
    // belong to the frame and end with it.
    std::unique_ptr<CMainFrame> m_frame;
};

// The macro's main creates the application object that widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(EditingDuringStepsTest)
#include "editing_during_steps_test.moc"
