/*
 * Tests the main window as a user meets it: menus, toolbar, status bar, accelerator keys, greyed
 * commands, closing, sizing and the explanation panel. A typical test shows a fresh window, often
 * builds a stopped scene, takes a snapshot, sends a key, click or triggered action, and compares a
 * second snapshot or the widgets' state with the first. The scene is reached through TheScene()
 * and not through the window, so tests put it into a known state before they compare. Layout and
 * window changes arrive through the event loop, which is why sizes are read after Settle or with
 * the retrying QTRY macros.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/app_icons.h"
#include "app/command_table.h"
#include "app/dlg_help.h"
#include "app/explanation_panel.h"
#include "app/help_lines.h"
#include "app/key_lock_panes.h"
#include "app/scene_json.h"
#include "control/input_polygons.h"
#include "editing_test_support.h"
#include "shell_test_support.h"

using namespace clipora;

namespace {

// Flattens a menu to one string per entry, with a dash for a separator, so that a single
// comparison covers texts, order and grouping.
QStringList MenuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

// Gives null when the command has no button on the toolbar; callers here use the result unchecked,
// so pass only commands that the toolbar shows.
QToolButton* ToolButtonOf(CMainFrame& frame, CommandId command)
{
    return qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(frame.Action(command)));
}

// Delivers the pending layout requests first and then the events these cause, so that heights and
// widths read afterwards are those of the new layout.
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

}  // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, so no window outlives its test even when a
    // check has returned early.
    void cleanup() { m_frame.reset(); }

    void opensTitledWithMenuToolbarAndStatusBar()
    {
        m_frame = ShowFrame();
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Clipora"));
        // QCOMPARE wants both sides to have the same type, hence the cast to the base class.
        QCOMPARE(m_frame->centralWidget(), static_cast<QWidget*>(m_frame->View()));
        QCOMPARE(m_frame->toolBarArea(m_frame->ToolBar()), Qt::TopToolBarArea);
        QVERIFY(m_frame->ToolBar()->isMovable());
        QCOMPARE(m_frame->MessagePane()->text(), QStringLiteral("For Help Press F1"));
        QVERIFY(m_frame->MessagePane()->isVisible());
        QCOMPARE(m_frame->LockPanes()->CapsPane()->text(), QStringLiteral("CAP"));
        QCOMPARE(m_frame->LockPanes()->NumPane()->text(), QStringLiteral("NUM"));
        QCOMPARE(m_frame->LockPanes()->ScrollPane()->text(), QStringLiteral("SCRL"));
        // Not on X11 here: no light can be read, so the panes stay unlit.
        QVERIFY(!m_frame->LockPanes()->CapsPane()->isEnabled());
        QVERIFY(!m_frame->LockPanes()->NumPane()->isEnabled());
    }

    void menusCarryTheirTextsWithMnemonics()
    {
        m_frame = ShowFrame();
        QStringList titles;
        QList<QMenu*> menus;
        for (QAction* action : m_frame->menuBar()->actions()) {
            titles.append(action->text());
            menus.append(action->menu());
        }
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // further macro arguments.
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
        // In a menu, Qt shows what follows the tab in the column for shortcuts, so these key names
        // are plain text and make no binding.
        QCOMPARE(
            MenuTexts(*menus[0]),
            (QStringList{"&Play\tCtrl+P", "-", "&Open Scene...", "&Save Scene\tCtrl+S", "Save Scene &As...",
                         "&Export Picture...", "&Recent Scenes", "-", "E&xit\tAlt+F4"}));
        QCOMPARE(MenuTexts(*menus[1]),
                 (QStringList{"Reset Scene\tSpace Bar", "Start Clipping\tEnter", "&Operation", "-",
                              "Next Scene\t-->", "-", "Step Through Clipping\tCtrl+Right",
                              "Previous Clip Step\tCtrl+Left", "-", "&Draw Polygons\tCtrl+D", "&Undo\tCtrl+Z",
                              "&Redo\tCtrl+Y", "Delete &Ring\tCtrl+Del"}));
        QCOMPARE(MenuTexts(*menus[2]),
                 (QStringList{"&Toolbar", "&Status Bar", "&Explanation", "-", "&Fit\tCtrl+0",
                              "Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-"}));
        QCOMPARE(MenuTexts(*menus[3]), (QStringList{"Help\tF1", "&About Clipora..."}));
        QMenu* operations = m_frame->Action(CommandId::EditOperation)->menu();
        QVERIFY(operations != nullptr);
        QCOMPARE(MenuTexts(*operations),
                 (QStringList{"&Intersection\tCtrl+1", "&Union\tCtrl+2", "&Red \u2212 Blue\tCtrl+3",
                              "&Blue \u2212 Red\tCtrl+4", "E&xclusive Or\tCtrl+5"}));
        // The submenu joins the list so that the check below covers its five entries as well as
        // those of the four top menus.
        menus.append(operations);
        // The key names are shown, not bound: binding them too would make each key ambiguous.
        for (QMenu* menu : menus) {
            for (const QAction* action : menu->actions()) {
                QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
            }
        }
    }

    // Menus, toolbar, keys and help rows all come from the one table.
    void everyTableEntryIsWiredWhereItSaysItShows()
    {
        m_frame = ShowFrame();
        // The menu bar's menus and their submenus, by title.
        QMap<QString, QMenu*> menus;
        // Titles are the map's keys, mnemonic mark included, so a table entry's menu title has to
        // match the shown one to the letter. A submenu goes in under the text of the item that
        // opens it.
        for (QAction* action : m_frame->menuBar()->actions()) {
            menus[action->text()] = action->menu();
            for (QAction* item : action->menu()->actions()) {
                if (item->menu() != nullptr)
                    menus[item->text()] = item->menu();
            }
        }
        const QList<QAction*> toolbar = m_frame->ToolBar()->actions();
        QStringList helpKeys;
        const QTableWidget& list = *qobject_cast<CDlgHelp*>(m_frame->View()->HelpDialog())->List();
        for (int row = 0; row < list.rowCount(); ++row) {
            helpKeys.append(list.item(row, 0)->text());
        }
        for (const Command& command : CommandTable()) {
            QAction* action = m_frame->Action(command.id);
            // Checks both directions: a command with a text has an action, and one without has
            // none. For the latter the pointer is null, so the checks below also demand that it
            // names no menu and has no toolbar icon.
            QCOMPARE(action != nullptr, command.text != nullptr);
            if (command.menu != Menu::None) {
                QVERIFY(menus.value(QString::fromUtf8(MenuTitle(command.menu)))->actions().contains(action));
                QCOMPARE(action->text(), QString::fromUtf8(command.text));
            }
            // Equality, not implication: a button without an icon in the table fails just as an
            // icon without a button does.
            QCOMPARE(toolbar.contains(action), command.toolbarIcon != nullptr);
            for (const QKeySequence& key : command.keys) {
                // Takes the first chord of the sequence and turns it into the event a keyboard
                // would send, so the table's own keys are put to the accelerator check.
                QKeyEvent press(QEvent::KeyPress, key[0].key(), key[0].keyboardModifiers());
                QVERIFY(IsAcceleratorKey(press));
            }
        }
        int helpRows = 0;
        for (const Command* command : HelpListCommands()) {
            // value() gives an empty string past the end of the list, so a dialog with too few
            // rows fails this comparison instead of reading out of range.
            QCOMPARE(helpKeys.value(helpRows), QString::fromStdString(SplitHelpLine(command->helpLine).key));
            // The row carries its command's id as user data; this ties the row to the command
            // itself, not just to a matching key name.
            QCOMPARE(list.item(helpRows, 0)->data(Qt::UserRole).toInt(), int(command->id));
            ++helpRows;
        }
        // The loop has walked the commands that should be listed; equal counts now rule out extra
        // rows at the end of the dialog's table.
        QCOMPARE(helpRows, list.rowCount());
    }

    // As keyboards type them: Shift picks a symbol and then counts for nothing, but a
    // letter or a named key with Shift is another key.
    void keysTypedWithShiftAreTheTableKeysTheyType_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("table");
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        // Qt reports the symbol typed and still sets Shift, so the event holds Key_Plus with Ctrl
        // and Shift although the table key is plain Ctrl++.
        QTest::newRow("Ctrl+Shift+= types Ctrl++") << int(Qt::Key_Plus) << ctrlShift << true;
        // On some layouts digits themselves need Shift, so a digit arrives with Shift set and
        // still has to count as the table's key.
        QTest::newRow("Ctrl+0 with a shifted digit") << int(Qt::Key_0) << ctrlShift << true;
        QTest::newRow("Ctrl+Shift+S is Save As") << int(Qt::Key_S) << ctrlShift << true;
        QTest::newRow("Ctrl+Shift+Right plays the steps") << int(Qt::Key_Right) << ctrlShift << true;
        QTest::newRow("Ctrl+3 with a shifted digit") << int(Qt::Key_3) << ctrlShift << true;
        // A letter keeps its Shift, so this is not Ctrl+P. Ctrl+Shift+S above passes for another
        // reason: it is a key of its own.
        QTest::newRow("Ctrl+Shift+P is none") << int(Qt::Key_P) << ctrlShift << false;
        QTest::newRow("Ctrl+Shift+Home is none") << int(Qt::Key_Home) << ctrlShift << false;
        QTest::newRow("Shift+Space is none") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << false;
        // Where Shift+0 types a closing parenthesis, the event holds that symbol and not the
        // digit, so it must not be taken for Ctrl+0.
        QTest::newRow("Ctrl+Shift+) is none") << int(Qt::Key_ParenRight) << ctrlShift << false;
    }

    void keysTypedWithShiftAreTheTableKeysTheyType()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, table);
        // The event is handed straight to the function, so these rows need neither a window nor a
        // scene.
        const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(IsAcceleratorKey(press), table);
    }

    void toolbarButtonsHaveTheirOwnLabels()
    {
        m_frame = ShowFrame();
        const QList<QAction*> actions = m_frame->ToolBar()->actions();
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions[0], m_frame->Action(CommandId::Play));
        QCOMPARE(actions[1], m_frame->Action(CommandId::EditOperation));
        QCOMPARE(actions[2], m_frame->Action(CommandId::Help));
        QCOMPARE(actions[3], m_frame->Action(CommandId::StepClipForward));
        for (QAction* action : actions) {
            QToolButton* button = qobject_cast<QToolButton*>(m_frame->ToolBar()->widgetForAction(action));
            QVERIFY(button != nullptr);
            // Qt derives a button's text and tool tip from the action's text unless they are set
            // apart. The menu texts hold a tab and a key name, which must not leak onto the
            // button.
            QVERIFY(!button->text().contains(QLatin1Char('\t')));
            QVERIFY(!button->toolTip().contains(QLatin1Char('\t')));
            QVERIFY(!button->toolTip().isEmpty());
            QVERIFY(!button->icon().isNull());
        }
        QCOMPARE(actions[0]->iconText(), QStringLiteral("Play"));
        // This action's menu text is "&Operation", but its button names the operation in force,
        // which is Intersection at the start.
        QCOMPARE(actions[1]->iconText(), QStringLiteral("Intersection"));
        QCOMPARE(actions[2]->iconText(), QStringLiteral("Help"));
        QCOMPARE(actions[3]->iconText(), QStringLiteral("Step"));
    }

    void iconsAreDrawnAtTheRequestedPixelRatio()
    {
        for (const QIcon& icon : {AppIcon(), PlayIcon(), HelpIcon(), OperationIcon(SceneOperation::Union)}) {
            // Sixteen logical pixels at a ratio of 2 make 32 real ones, so pixel (16, 16) below
            // lies at the centre of the picture.
            const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
            QCOMPARE(sharp.size(), QSize(32, 32));
            QCOMPARE(sharp.devicePixelRatio(), 2.0);
            const QImage image = sharp.toImage();
            QVERIFY(image.pixelColor(16, 16).alpha() > 0);  // every picture covers its centre
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);    // and leaves its corner clear
        }
    }

    void playIsCheckedFromTheStartAndFollowsTheFlag()
    {
        m_frame = ShowFrame();
        QAction* play = m_frame->Action(CommandId::Play);
        QToolButton* button = ToolButtonOf(*m_frame, CommandId::Play);
        // Playing is a flag that is set even with no scene to turn. That is why the first Ctrl+P
        // below does not clear it: it builds the scene, and the second press is the first to stop
        // it.
        QVERIFY(TheScene().Empty());
        QVERIFY(play->isChecked());
        QVERIFY(button->isChecked());

        PressKey(*m_frame, Qt::Key_P, Qt::ControlModifier);  // builds the scene, keeps playing
        QVERIFY(TheScene().Stage() == SceneStage::Inputs);
        QVERIFY(m_frame->View()->IsPlaying());
        QVERIFY(play->isChecked());

        PressKey(*m_frame, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!m_frame->View()->IsPlaying());
        QVERIFY(!play->isChecked());
        QVERIFY(!button->isChecked());

        // A checkable button also flips itself when clicked; flag, action and button are compared
        // together to show that they do not drift apart by one toggle.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_frame->View()->IsPlaying());
        QVERIFY(play->isChecked());
        QVERIFY(button->isChecked());

        play->trigger();  // the menu item
        QVERIFY(!m_frame->View()->IsPlaying());
        QVERIFY(!play->isChecked());
    }

    void sceneKeysReachTheirCommands_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The effect is a word that selects the branch of checks in the test below; a word other
        // than the first two falls to the branch for stepping.
        QTest::addColumn<QString>("effect");
        QTest::newRow("Space resets") << int(Qt::Key_Space) << int(Qt::NoModifier) << "new scene";
        QTest::newRow("Return clips") << int(Qt::Key_Return) << int(Qt::NoModifier) << "clipped";
        // The keypad's Enter is a key code of its own and comes with the keypad modifier, so it
        // needs a row besides Return.
        QTest::newRow("keypad Enter clips") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "clipped";
        QTest::newRow("Right steps") << int(Qt::Key_Right) << int(Qt::NoModifier) << "stepped";
    }

    void sceneKeysReachTheirCommands()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        const SceneSnapshot before = TakeSnapshot();
        // The checks below rest on this start of two input polygons: a reset gives two again,
        // while clipping adds to them.
        QCOMPARE(before.polygons.size(), std::size_t{2});

        PressKey(*m_frame, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const SceneSnapshot after = TakeSnapshot();
        if (effect == QLatin1String("new scene")) {
            QCOMPARE(after.polygons.size(), std::size_t{2});
            // A new scene has two polygons as well, so the count cannot show the reset; that the
            // old ones were released does.
            QVERIFY(before.AllReleased());
        } else if (effect == QLatin1String("clipped")) {
            QVERIFY(after.polygons.size() > 2);
        } else {
            // Stepping must keep the very same polygons and change their angles, which sets it
            // apart from a reset that would also change angles.
            QCOMPARE(after.polygons, before.polygons);
            QVERIFY(after.angles != before.angles);
        }
        // The scene was stopped before the key, and none of these commands may set it playing.
        QVERIFY(!after.playing);
    }

    void keysReachCommandsWhateverHasTheFocus()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        // A focusable toolbar button would click itself on Space; the accelerator must win.
        QToolButton* button = ToolButtonOf(*m_frame, CommandId::Play);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());

        const SceneSnapshot before = TakeSnapshot();
        PressKey(*m_frame, Qt::Key_Space);
        const SceneSnapshot afterSpace = TakeSnapshot();
        QVERIFY(before.AllReleased());
        QVERIFY(!afterSpace.playing);  // the button was not pressed

        PressKey(*m_frame, Qt::Key_Return);
        QVERIFY(TakeSnapshot().polygons.size() > 2);

        // The same key once more with the focus in the view, this time from a clipped scene, so
        // the snapshot also holds the result pieces and these have to go too.
        m_frame->View()->setFocus();
        const SceneSnapshot clipped = TakeSnapshot();
        PressKey(*m_frame, Qt::Key_Space);
        QVERIFY(clipped.AllReleased());
    }

    void menuBarKeepsItsKeysWhileItHasTheKeyboard()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        // Whether Alt alone moves the keyboard to the menu bar depends on the style, so the test
        // is skipped where it does not.
        if (!m_frame->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation)) {
            QSKIP("this style has no Alt navigation of the menu bar");
        }
        PressKey(*m_frame, Qt::Key_Alt);
        QTRY_VERIFY(m_frame->menuBar()->hasFocus());
        const SceneSnapshot before = TakeSnapshot();
        PressKey(*m_frame, Qt::Key_Right);  // moves along the menu bar
        // Right is also the key that steps the scene, so an unchanged snapshot shows that the menu
        // bar kept the key for itself.
        QCOMPARE(TakeSnapshot(), before);
        QCOMPARE(m_frame->menuBar()->activeAction(), m_frame->menuBar()->actions().at(1));
        PressKey(*m_frame, Qt::Key_Escape);
        // The focus is set by hand, so that this test does not depend on its coming back by itself
        // after the Escape.
        m_frame->View()->setFocus();
        PressKey(*m_frame, Qt::Key_Right);
        // The first snapshot is still a fair baseline, because the earlier Right left the scene as
        // it was.
        QVERIFY(TakeSnapshot().angles != before.angles);
    }

    void editAndPaneKeysDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
        QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << int(Qt::AltModifier);
        // Ctrl+Z is the Undo key, yet a scene that was just built has no edit to take back, so
        // here it must leave everything alone.
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
        QTest::newRow("F6") << int(Qt::Key_F6) << int(Qt::NoModifier);
        QTest::newRow("Shift+F6") << int(Qt::Key_F6) << int(Qt::ShiftModifier);
    }

    void editAndPaneKeysDoNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        const SceneSnapshot before = TakeSnapshot();
        PressKey(*m_frame, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Compares the whole snapshot, so a change to polygons, angles or the playing state would
        // fail.
        QCOMPARE(TakeSnapshot(), before);
        QVERIFY(!m_frame->View()->HelpDialog()->isVisible());
        QVERIFY(m_frame->isVisible());
    }

    void f1ShowsTheHelpDialog()
    {
        m_frame = ShowFrame();
        QWidget* help = m_frame->View()->HelpDialog();
        QVERIFY(qobject_cast<CDlgHelp*>(help) != nullptr);
        QVERIFY(!help->isVisible());
        PressKey(*m_frame, Qt::Key_F1);
        QVERIFY(help->isVisible());
        // Hidden again before each further way of asking, so that key, button and menu item each
        // have to show the dialog on their own.
        help->hide();
        QTest::mouseClick(ToolButtonOf(*m_frame, CommandId::Help), Qt::LeftButton);
        QVERIFY(help->isVisible());
        help->hide();
        m_frame->Action(CommandId::Help)->trigger();
        QVERIFY(help->isVisible());
    }

    void hidingTheBarsGivesTheViewTheirSpace()
    {
        m_frame = ShowFrame();
        Settle();
        QAction* toolbar = m_frame->Action(CommandId::ViewToolbar);
        QAction* status = m_frame->Action(CommandId::ViewStatusBar);
        QVERIFY(toolbar->isChecked());
        QVERIFY(status->isChecked());
        // The height with both bars shown is the baseline: it must grow with each bar hidden and
        // return to exactly this value at the end.
        const int fullHeight = m_frame->View()->height();

        toolbar->trigger();
        Settle();
        QVERIFY(!toolbar->isChecked());
        QVERIFY(!m_frame->ToolBar()->isVisible());
        const int withoutToolbar = m_frame->View()->height();
        QVERIFY(withoutToolbar > fullHeight);

        status->trigger();
        Settle();
        QVERIFY(!status->isChecked());
        QVERIFY(!m_frame->statusBar()->isVisible());
        QVERIFY(m_frame->View()->height() > withoutToolbar);

        // Both are brought back before settling once, so the comparison below also catches space
        // that is left over after a round trip.
        toolbar->trigger();
        status->trigger();
        Settle();
        QVERIFY(toolbar->isChecked() && m_frame->ToolBar()->isVisible());
        QVERIFY(status->isChecked() && m_frame->statusBar()->isVisible());
        QCOMPARE(m_frame->View()->height(), fullHeight);
    }

    void idleTextReturnsAfterAStatusTip()
    {
        m_frame = ShowFrame();
        QStatusTipEvent tip(QStringLiteral("Show or hide the toolbar"));
        // sendEvent delivers at once, so the status bar can be read on the next line without
        // waiting.
        QCoreApplication::sendEvent(m_frame.get(), &tip);
        QCOMPARE(m_frame->statusBar()->currentMessage(), QStringLiteral("Show or hide the toolbar"));
        // A temporary message makes QStatusBar hide its ordinary widgets, and the idle text is one
        // of them.
        QVERIFY(!m_frame->MessagePane()->isVisible());
        // The braces matter: with round brackets the line would declare a function instead of an
        // event. An empty tip is how Qt ends a status tip.
        QStatusTipEvent cleared{QString()};
        QCoreApplication::sendEvent(m_frame.get(), &cleared);
        QVERIFY(m_frame->MessagePane()->isVisible());
        QCOMPARE(m_frame->MessagePane()->text(), QStringLiteral("For Help Press F1"));
    }

    void scrollLockLightsItsPane()
    {
        m_frame = ShowFrame();
        QLabel* scroll = m_frame->LockPanes()->ScrollPane();
        // An enabled label stands for a lit pane. Scroll Lock is followed by its key presses: the
        // first lights the pane and the second puts it out.
        QVERIFY(!scroll->isEnabled());
        PressKey(*m_frame, Qt::Key_ScrollLock);
        QVERIFY(scroll->isEnabled());
        PressKey(*m_frame, Qt::Key_Space);  // other keys leave it alone
        QVERIFY(scroll->isEnabled());
        PressKey(*m_frame, Qt::Key_ScrollLock);
        QVERIFY(!scroll->isEnabled());
    }

    void aboutGoesToTheApplicationAndExitCloses()
    {
        m_frame = ShowFrame();
        // The window itself only announces the request, so the test counts the signal and does not
        // look for a dialog.
        QSignalSpy about(m_frame.get(), &CMainFrame::aboutRequested);
        m_frame->Action(CommandId::AppAbout)->trigger();
        QCOMPARE(about.count(), 1);
        m_frame->Action(CommandId::AppExit)->trigger();
        // The window goes without a question, as nothing has been drawn or edited.
        QVERIFY(!m_frame->isVisible());
    }

    void commandsThatCannotActAreGreyed()
    {
        m_frame = ShowFrame();
        // The test walks one window through four states: empty and playing, stopped with a scene,
        // stepping through a clipping, and drawing. The order counts, since each state is reached
        // from the one before.
        auto enabled = [this](CommandId id) { return m_frame->Action(id)->isEnabled(); };
        // Empty and playing: nothing to clip, step, save or undo.
        for (const CommandId id : {CommandId::StartClipping, CommandId::NextScene, CommandId::StepClipForward,
                                   CommandId::StepClipBack, CommandId::EditUndo, CommandId::EditRedo,
                                   CommandId::FileSave, CommandId::FileSaveAs})
            QVERIFY2(!enabled(id), qPrintable(m_frame->Action(id)->text()));
        // The button is checked besides the action, because it is what the user sees greyed.
        QVERIFY(!ToolButtonOf(*m_frame, CommandId::StepClipForward)->isEnabled());
        for (const CommandId id :
             {CommandId::Play, CommandId::FileOpen, CommandId::ExportPicture, CommandId::AppExit,
              CommandId::ResetScene, CommandId::DrawPolygons, CommandId::Help, CommandId::ViewToolbar})
            QVERIFY2(enabled(id), qPrintable(m_frame->Action(id)->text()));

        BuildStoppedScene(*m_frame);
        for (const CommandId id : {CommandId::StartClipping, CommandId::NextScene, CommandId::StepClipForward,
                                   CommandId::FileSave, CommandId::FileSaveAs})
            QVERIFY2(enabled(id), qPrintable(m_frame->Action(id)->text()));
        QVERIFY(ToolButtonOf(*m_frame, CommandId::StepClipForward)->isEnabled());
        // Building a scene is not an edit, so there is still nothing to undo.
        QVERIFY(!enabled(CommandId::EditUndo));

        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);  // the step-through's first step
        // The first step has no step before it; after the second there is one to go back to.
        QVERIFY(!enabled(CommandId::StepClipBack));
        QVERIFY(!enabled(CommandId::NextScene));
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(enabled(CommandId::StepClipBack));
        PressKey(*m_frame, Qt::Key_Escape);

        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        for (const CommandId id : {CommandId::Play, CommandId::StartClipping, CommandId::StepClipForward,
                                   CommandId::FileSave, CommandId::EditUndo})
            QVERIFY2(!enabled(id), qPrintable(m_frame->Action(id)->text()));
        QVERIFY(!ToolButtonOf(*m_frame, CommandId::Play)->isEnabled());
        // One click sets the first corner, which is the first thing in this drawing that can be
        // undone; taking it back then makes Redo available.
        QTest::mouseClick(m_frame->View(), Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(enabled(CommandId::EditUndo));
        PressKey(*m_frame, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(enabled(CommandId::EditRedo));
    }

    // Nothing would turn: a polygon being drawn has no spin yet.
    void playWhileDrawingIsRefusedInWords()
    {
        m_frame = ShowFrame();
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);
        QTest::mouseClick(m_frame->View(), Qt::LeftButton, {}, QPoint(100, 100));
        PressKey(*m_frame, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!m_frame->View()->IsPlaying());
        QVERIFY(!m_frame->Action(CommandId::Play)->isChecked());
        // The key still gets an answer where playing is not possible: the pane names the polygon,
        // the reason and the way out.
        QCOMPARE(m_frame->MessagePane()->text(),
                 QStringLiteral("Play refused, red polygon: not closed yet (double-click closes it)"));
        QCOMPARE(m_frame->StatePane()->text(), QStringLiteral("Stopped"));
    }

    void closingWithUnsavedEditsAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("byExit");
        QTest::addColumn<bool>("closes");
        // Two ways of closing times three answers gives six rows; Cancel alone keeps the window
        // open, whichever way was used.
        for (const bool byExit : {true, false}) {
            const QByteArray how = byExit ? "File > Exit" : "the close box";
            QTest::newRow(how + ", Cancel") << int(QMessageBox::Cancel) << byExit << false;
            QTest::newRow(how + ", Discard") << int(QMessageBox::Discard) << byExit << true;
            QTest::newRow(how + ", Save") << int(QMessageBox::Save) << byExit << true;
        }
    }

    void closingWithUnsavedEditsAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, byExit);
        QFETCH(bool, closes);
        m_frame = ShowFrame();
        DrawTwoSquares(*m_frame);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("squares.json"));
        // SaveAs answers with an error text, so the empty string means success.
        QCOMPARE(m_frame->Files().SaveAs(path), std::string());
        // The drag comes after the save, so memory and file now differ and the window has
        // something to ask about.
        Drag(*m_frame->View(), QPoint(200, 100), QPoint(220, 80));
        const std::optional<SceneDescription> edited = DescribeScene(TheScene());
        QString asked;
        // Armed before the window is closed, because a modal question holds up the closing call
        // until it is answered.
        AnswerNextDialog<QMessageBox>([&asked, answer](QMessageBox& box) {
            asked = box.text();
            QTest::mouseClick(box.button(QMessageBox::StandardButton(answer)), Qt::LeftButton);
        });
        if (byExit)
            m_frame->Action(CommandId::AppExit)->trigger();
        else
            m_frame->close();
        QCOMPARE(asked, QStringLiteral("The scene has edits that are not saved."));
        QCOMPARE(m_frame->isVisible(), !closes);
        // No answer may alter the scene in memory; the answers differ just in the window and in
        // the file.
        QCOMPARE(*DescribeScene(TheScene()) == *edited, true);
        const SceneReading kept = ReadSceneFile(path);
        QVERIFY(kept.scene);
        // The file matches the edited scene exactly when the answer was Save. With Discard or
        // Cancel the right side is false, so the file must still differ from the edit, as it holds
        // the squares from before the drag.
        QCOMPARE(*kept.scene == *edited, answer == int(QMessageBox::Save));
    }

    // A random scene, turned or stepped, has nothing to lose.
    void aSceneNeverEditedClosesWithoutAsking()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        PressKey(*m_frame, Qt::Key_Right);
        PressKey(*m_frame, Qt::Key_Return);
        bool asked = false;
        QPointer<QTimer> watch = AnswerNextDialog<QMessageBox>([&asked](QMessageBox& box) {
            // Rejecting the box lets the test go on and fail at the check below if a question does
            // appear, instead of hanging in it.
            asked = true;
            box.reject();
        });
        m_frame->Action(CommandId::AppExit)->trigger();
        // When no question came, the watcher would otherwise remain and could answer a dialog of a
        // later test. The QPointer is null if the timer is already gone, and deleting null does
        // nothing.
        delete watch.data();
        QVERIFY(!asked);
        QVERIFY(!m_frame->isVisible());
    }

    void closingTheWindowEndsTheProgramEvenWithHelpShown()
    {
        m_frame = ShowFrame();
        m_frame->View()->OnHelp();
        QVERIFY(m_frame->View()->HelpDialog()->isVisible());
        // The event loop ends by itself only when no window that counts is left open;
        // the fallback timer ends it with another status otherwise.
        QTimer::singleShot(0, m_frame.get(), [this] { m_frame->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void opensMaximisedOverTheWorkArea()
    {
        // Made directly and not by ShowFrame, since the way the window is first shown is what is
        // tested here.
        m_frame = std::make_unique<CMainFrame>(TEST_SEED);
        m_frame->ShowMaximizedOnScreen();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        QVERIFY(m_frame->windowState() & Qt::WindowMaximized);
        QCOMPARE(m_frame->frameGeometry(), m_frame->screen()->availableGeometry());
    }

    void unMaximisingGivesThreeQuartersOfTheWorkAreaCentred()
    {
        m_frame = std::make_unique<CMainFrame>(TEST_SEED);
        m_frame->ShowMaximizedOnScreen();
        QVERIFY(QTest::qWaitForWindowExposed(m_frame.get()));
        const QRect area = m_frame->screen()->availableGeometry();
        m_frame->showNormal();
        QTRY_VERIFY(!(m_frame->windowState() & Qt::WindowMaximized));
        // The client area is three quarters each way and centred; the frame around it,
        // title bar included, stays on the screen.
        QTRY_COMPARE(m_frame->geometry().size(), area.size() * 3 / 4);
        const QRect client = m_frame->geometry();
        // Centres are whole pixels, and an odd remainder cannot be split evenly, so one pixel of
        // difference is allowed.
        QVERIFY(qAbs(client.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(client.center().y() - area.center().y()) <= 1);
        QVERIFY(area.contains(m_frame->frameGeometry()));
        m_frame->showMaximized();
        // Maximising again must cover the full area, so the smaller size has not become a limit.
        QTRY_COMPARE(m_frame->frameGeometry(), area);
    }

    // A narrow window keeps the drawing area's least size: the panel beside it gives way,
    // and the window is no narrower than the two together.
    void aNarrowWindowKeepsTheViewAndThePanelGivesWay()
    {
        m_frame = ShowFrame();
        m_frame->Action(CommandId::ViewExplanation)->trigger();
        Settle();
        ExplanationPanel& panel = *m_frame->Explanation();
        QVERIFY(!panel.isHidden());
        const int wide = panel.width();
        // Asks for less than the two can shrink to; the window has to stop at its least size
        // instead of obeying.
        m_frame->resize(300, 300);
        Settle();
        CChildView& view = *m_frame->View();
        QTRY_VERIFY(view.width() >= view.minimumWidth());
        QVERIFY(view.minimumWidth() >= 300 && view.minimumHeight() >= 200);
        QVERIFY(view.height() >= view.minimumHeight());
        QVERIFY(panel.width() <= wide);
        // The view alone needs at least 300, so with the panel beside it the window has to stay
        // wider than the 300 asked for.
        QVERIFY(m_frame->width() > 300);
        QCOMPARE(m_frame->width(), m_frame->minimumSizeHint().width());
    }

    // Taller than the window, the panel scrolls; the window keeps its height.
    void theExplanationScrollsInALowWindow()
    {
        m_frame = ShowFrame();
        m_frame->resize(900, 320);
        m_frame->Action(CommandId::ViewExplanation)->trigger();
        Settle();
        // Found by its object name, so renaming the scroll area in the panel makes this null and
        // fails the next check.
        auto* scroll = m_frame->Explanation()->findChild<QScrollArea*>(QStringLiteral("explanationScroll"));
        QVERIFY(scroll != nullptr);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        // A range above zero means that the content is taller than the part shown; a visible bar
        // alone would not prove it.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(m_frame->height(), 320);
    }

    // The panel's side and width as the user left them come back in the next window.
    void thePanelsPlaceIsKeptBetweenRuns()
    {
        m_frame = ShowFrame();
        ExplanationPanel* panel = m_frame->Explanation();
        // Holds only with no stored place from an earlier run, which is why the test removes its
        // entry at the end.
        QCOMPARE(m_frame->dockWidgetArea(panel), Qt::RightDockWidgetArea);
        m_frame->Action(CommandId::ViewExplanation)->trigger();
        m_frame->addDockWidget(Qt::LeftDockWidgetArea, panel);
        m_frame->resizeDocks({panel}, {340}, Qt::Horizontal);
        Settle();
        QTRY_COMPARE(panel->width(), 340);
        QVERIFY(m_frame->close());
        // The first window is closed and destroyed before the second is made, so the place can
        // only come from what was stored and not from a live window.
        m_frame.reset();

        m_frame = ShowFrame();
        panel = m_frame->Explanation();
        QCOMPARE(m_frame->dockWidgetArea(panel), Qt::LeftDockWidgetArea);
        m_frame->Action(CommandId::ViewExplanation)->trigger();
        Settle();
        // Both side and width differ from the start of the first window, so a panel that merely
        // fell back to its defaults would not pass.
        QTRY_COMPARE(panel->width(), 340);
        QVERIFY(!panel->isFloating());
        // The next tests begin from no kept place.
        QSettings(QStringLiteral("Clipora"), QStringLiteral("Clipora")).remove(panel->objectName());
    }

private:
    // The window under test; empty until a test makes one, and emptied again by cleanup.
    std::unique_ptr<CMainFrame> m_frame;
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below and not compiled by itself.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
