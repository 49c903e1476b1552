/*
 * Drives the main window through six ways of using a menu, the toolbar or the help dialog, then
 * checks that the scene keys still act. Each data row names a Route; the test builds a playing
 * scene, lets Take walk the route and wait until no popup is open and the window is active again,
 * and then sends the keys. The scene has to be playing when Take returns, because the first key
 * checked is the one that stops it, and the later keys build on the state left by the earlier
 * ones.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "shell_test_support.h"

using namespace clipora;

namespace {

enum class Route { AltFEscEsc, AltTapTwice, MouseMenuEsc, MenuItemChosen, ToolbarButton, HelpClosed };

QMenu* MenuOf(CMainFrame& frame, int index) { return frame.menuBar()->actions().at(index)->menu(); }

void ClickMenuTitle(CMainFrame& frame, int index)
{
    QMenuBar& bar = *frame.menuBar();
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                      bar.actionGeometry(bar.actions().at(index)).center());
}

// Leaves the window as the route leaves it; false when a menu did not open.
bool Take(CMainFrame& frame, Route route)
{
    switch (route) {
    case Route::AltFEscEsc:
        PressKey(frame, Qt::Key_F, Qt::AltModifier);
        // Opening a popup is not immediate, so the Escapes wait for it; a timeout makes the route
        // fail here rather than in a later key check.
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
            return false;
        }
        PressKey(frame, Qt::Key_Escape);
        PressKey(frame, Qt::Key_Escape);
        break;
    case Route::AltTapTwice:
        PressKey(frame, Qt::Key_Alt);
        PressKey(frame, Qt::Key_Alt);
        break;
    case Route::MouseMenuEsc:
        ClickMenuTitle(frame, 0);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) {
            return false;
        }
        PressKey(frame, Qt::Key_Escape);
        break;
    case Route::MenuItemChosen: {
        ClickMenuTitle(frame, 1);
        QMenu* edit = MenuOf(frame, 1);
        // Waits for this very menu and not just for some popup, since the click below uses a
        // position measured inside it.
        if (!QTest::qWaitFor([edit] { return QApplication::activePopupWidget() == edit; })) {
            return false;
        }
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier,
                          edit->actionGeometry(frame.Action(CommandId::ResetScene)).center());
        break;
    }
    case Route::ToolbarButton:
        QTest::mouseClick(frame.ToolBar()->widgetForAction(frame.Action(CommandId::Play)), Qt::LeftButton);
        break;
    case Route::HelpClosed: {
        PressKey(frame, Qt::Key_F1);
        QWidget* help = frame.View()->HelpDialog();
        if (!QTest::qWaitForWindowActive(help)) {
            return false;
        }
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        break;
    }
    }
    // A person's next key comes after the window system has told who is active now.
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&frame] {
        return QApplication::activePopupWidget() == nullptr && QApplication::activeWindow() == &frame;
    });
}

}  // namespace

// Lets Route travel through QTest's data table; it has to stand at global scope and before the
// first addColumn<Route>.
Q_DECLARE_METATYPE(Route)

// However a menu or the toolbar was used, the scene keys work afterwards.
class KeysAfterMenusTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_frame.reset(); }

    void theViewTakesTheFocus()
    {
        m_frame = ShowFrame();
        QCOMPARE(m_frame->View()->focusPolicy(), Qt::StrongFocus);
        QTRY_VERIFY(m_frame->View()->hasFocus());
    }

    void sceneKeysWorkAfterTheRoute_data()
    {
        QTest::addColumn<Route>("route");
        QTest::newRow("Alt+F, Esc, Esc") << Route::AltFEscEsc;
        QTest::newRow("Alt tapped twice") << Route::AltTapTwice;
        QTest::newRow("menu opened by mouse, Esc") << Route::MouseMenuEsc;
        QTest::newRow("menu item chosen") << Route::MenuItemChosen;
        QTest::newRow("toolbar button clicked") << Route::ToolbarButton;
        QTest::newRow("help shown and closed") << Route::HelpClosed;
    }

    void sceneKeysWorkAfterTheRoute()
    {
        QFETCH(Route, route);
        m_frame = ShowFrame();
        CChildView& view = *m_frame->View();
        view.OnPlay();  // a scene, playing; the toolbar's Play stops it, so it starts stopped there
        if (route == Route::ToolbarButton) {
            view.OnPlay();
        }
        QVERIFY(Take(*m_frame, route));
        QVERIFY(view.IsPlaying());
        // The result is kept and checked last, so that a key that fails is reported by its own
        // message before the missing focus is.
        const bool focused = QTest::qWaitFor([&view] { return view.hasFocus(); }, 1000);

        PressKey(*m_frame, Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(!view.IsPlaying(), "Ctrl+P did not stop the animation");
        // Taken before Space and asked after it: the reset shows in the old polygons being
        // released, not in their number.
        const SceneSnapshot before = TakeSnapshot();
        PressKey(*m_frame, Qt::Key_Space);
        QVERIFY2(before.AllReleased(), "Space did not reset the scene");
        PressKey(*m_frame, Qt::Key_Return);
        QVERIFY2(TheScene().Stage() == SceneStage::Clipped, "Enter did not clip");
        QVERIFY(TheScene().outcome.has_value());
        // A copy of the piece's place before the step; the optional is checked first because
        // reading through an empty one is undefined.
        const Vector_2D piece = TheScene().outcome->magenta->m_position;
        PressKey(*m_frame, Qt::Key_Right);
        QVERIFY2(Distance(TheScene().outcome->magenta->m_position, piece) > 1.0,
                 "Right did not step the scene");
        PressKey(*m_frame, Qt::Key_F1);
        QVERIFY2(view.HelpDialog()->isVisible(), "F1 did not show the help");
        QVERIFY2(focused, "the view did not get the focus back");
    }

private:
    std::unique_ptr<CMainFrame> m_frame;
};

QTEST_MAIN(KeysAfterMenusTest)
#include "keys_after_menus_test.moc"
