/*
 * Exercises a red polygon made of several rings, holes and further parts, through drawing,
 * deleting, dragging and pasting. Before each test init() draws the same scene with the mouse, so
 * the tests rely on its coordinates when they move the pointer or probe pixels. They then read the
 * outcome back from the scene's rings, the message pane and the painted frame.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <vector>

#include "control/input_set.h"
#include "editing_test_support.h"
#include "shell_test_support.h"

using namespace clipora;

namespace {

// Roles of the red polygon's rings beyond its first outer one, in the order the scene gives them;
// the tests compare that order too.
std::vector<RingRole> RedRoles()
{
    std::vector<RingRole> roles;
    for (const InputRing& ring : MoreRingsOf(TheScene().Input(0)))
        roles.push_back(ring.role);
    return roles;
}

}  // namespace

class RingsEditingTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_frame.reset(); }

    // Red: 100..300 with a hole 150..200 and a part 400..450; blue: 220..320 square.
    void init()
    {
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        // Shift keeps the drawing on red for a further ring; the third square, drawn without it,
        // ends red and hands over to blue.
        DrawSquare(view, QPoint(100, 100), 200, Qt::ShiftModifier);
        QVERIFY2(
            m_frame->MessagePane()->text().startsWith(QStringLiteral("Drawing a further ring of the red")),
            qPrintable(m_frame->MessagePane()->text()));
        DrawSquare(view, QPoint(150, 150), 50, Qt::ShiftModifier);
        DrawSquare(view, QPoint(400, 100), 50, Qt::NoModifier);
        QVERIFY(m_frame->MessagePane()->text().startsWith(QStringLiteral("Drawing the blue polygon")));
        DrawSquare(view, QPoint(220, 220), 100, Qt::NoModifier);
        // Qt Test skips the test function when a check in init() fails, so the tests can count on
        // both polygons being closed.
        QVERIFY(!view.IsDrawing());
    }

    void shiftDoubleClickDrawsAHoleInsideAndAPartOutside()
    {
        QCOMPARE(RedRoles(), (std::vector<RingRole>{RingRole::Hole, RingRole::Part}));
        const CChildView& view = *m_frame->View();
        const QImage frame = ShownFrame(view);
        const qreal ratio = view.devicePixelRatioF();
        // A spot in red clear of the hole and of blue, which starts at 220. Points are multiplied
        // by the ratio because the frame is in device pixels.
        const QColor red = QColor(frame.pixel(QPoint(120, 250) * ratio));
        QCOMPARE(QColor(frame.pixel(QPoint(425, 125) * ratio)), red);   // the part, filled as red
        QVERIFY(QColor(frame.pixel(QPoint(175, 175) * ratio)) != red);  // the hole, open
        PressKey(*m_frame, Qt::Key_Return);
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);
    }

    void deleteRingRemovesTheRingUnderThePointerWithUndoAndRedo()
    {
        CChildView& view = *m_frame->View();
        QTest::mouseMove(&view, QPoint(175, 150));  // on the hole's top edge
        QVERIFY(m_frame->Action(CommandId::EditDeleteRing)->isEnabled());
        PressKey(*m_frame, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(RedRoles(), std::vector<RingRole>{RingRole::Part});
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(RedRoles(), (std::vector<RingRole>{RingRole::Hole, RingRole::Part}));
        PressKey(*m_frame, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(RedRoles(), std::vector<RingRole>{RingRole::Part});

        // Far from all the rings: the command must say so and leave the list as it was.
        QTest::mouseMove(&view, QPoint(600, 400));
        PressKey(*m_frame, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(m_frame->MessagePane()->text(), QStringLiteral("Delete Ring: no ring under the pointer"));
        QCOMPARE(RedRoles(), std::vector<RingRole>{RingRole::Part});
    }

    // The part's corner dragged across the first part: the two rings show dashed while the
    // drag lasts, the release is refused naming both rings, and their edges are marked.
    void aRingThatWouldMakeThePolygonInvalidShowsDashedAndIsRefused()
    {
        CChildView& view = *m_frame->View();
        QTest::mouseMove(&view, QPoint(400, 100));
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(400, 100));
        QTest::mouseMove(&view, QPoint(350, 110));
        // At x = 290 the corner is inside the first part, whose right side is x = 300. Both edges
        // that meet at the corner now cross that side, edge 2, so the check below leaves the
        // part's edge number open.
        QTest::mouseMove(&view, QPoint(290, 110));
        const Polygon_2D& red = TheScene().Input(0);
        QCOMPARE(red.m_lineStyle, short(PS_DASH));
        // The hole takes no part in the crossing and stays solid.
        QCOMPARE(red.m_children.at(0)->m_lineStyle, short(PS_SOLID));
        QCOMPARE(red.m_children.at(1)->m_lineStyle, short(PS_DASH));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(290, 110));
        QVERIFY2(m_frame->MessagePane()->text().startsWith(
                     QStringLiteral("Move refused, red polygon: edge 2 crosses red polygon, part 2, edge ")),
                 qPrintable(m_frame->MessagePane()->text()));
        QCOMPARE(TheScene().Input(0).m_children.at(1)->m_lineStyle, short(PS_SOLID));
        QVERIFY(RefusalMarkPixels(ShownFrame(view)) > 0);
    }

    // Ctrl+V takes a MULTIPOLYGON with a hole whole; one whose hole lies outside is
    // refused naming the ring, and the drawing goes on.
    void ctrlVPastesAPolygonWithHolesAndParts()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        // The second ring lies at 400 to 450, outside the 100 to 300 square whose hole it is given
        // as.
        clipboard->setText(
            QStringLiteral("POLYGON((100 100, 300 100, 300 300, 100 300), (400 400, 450 400, 450 450))"));
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(m_frame->MessagePane()->text().startsWith(QStringLiteral(
                     "Pasted polygon refused: red polygon, hole 1: not inside its outer ring. ")),
                 qPrintable(m_frame->MessagePane()->text()));
        QVERIFY(m_frame->View()->IsDrawing());
        // The nesting decides the roles: a second ring in the first polygon is a hole, a second
        // polygon is a part. The rings do not repeat their first point and are taken all the same.
        clipboard->setText(QStringLiteral("MULTIPOLYGON(((100 100, 300 100, 300 300, 100 300), (150 150, 200 "
                                          "150, 200 200)), ((400 100, 450 100, "
                                          "450 150)))"));
        PressKey(*m_frame, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(RedRoles(), (std::vector<RingRole>{RingRole::Hole, RingRole::Part}));
        QVERIFY(m_frame->View()->IsDrawing());  // blue's turn
    }

private:
    std::unique_ptr<CMainFrame> m_frame;
};

QTEST_MAIN(RingsEditingTest)
#include "rings_editing_test.moc"
