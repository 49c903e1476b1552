/*
 * Drives the help dialog through a real main frame, with simulated mouse and key input, and judges
 * the commands it runs by comparing scene snapshots taken before and after. ShowFrameAndHelp opens
 * both windows, Run sets off a row in one of three ways, and cleanup destroys the frame after each
 * test. The exit row would end the test program itself, so that test starts the same executable
 * again as a child process, and main sends the child to RunExitRow instead of the test class.
 */
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <cstring>

#include "app/command_table.h"
#include "app/dialog_units.h"
#include "app/dlg_help.h"
#include "shell_test_support.h"

using namespace clipora;

namespace {

// What a row must leave behind, as the switch in eachRowRunsItsCommand checks it. Clips and
// NewScene change the polygons, while Plays and Steps must keep them.
enum class Effect { BuildsScene, Plays, NewScene, Clips, Nothing, Steps };
enum class Trigger { OkButton, DoubleClick, EnterKey };

// The view must already hold its help dialog, since the result of the cast is dereferenced.
// ShowFrame is enough for that: the dialog exists, hidden, before OnHelp is called.
CDlgHelp& HelpOf(CMainFrame& frame) { return *qobject_cast<CDlgHelp*>(frame.View()->HelpDialog()); }

// visualRect answers in viewport coordinates, so the point is only right for events sent to the
// list's viewport, not to the list or the dialog.
QPoint RowCentre(const QTableWidget& list, int row)
{
    return list.visualRect(list.model()->index(row, 0)).center();
}

void ClickRow(CDlgHelp& help, int row)
{
    QTest::mouseClick(help.List()->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(*help.List(), row));
}

// Every trigger clicks the row first, because the OK button and the Enter key carry no row of
// their own and act on the dialog's current item. Enter is sent to the window and not to a widget,
// so it takes the way of a real key press; this needs a dialog that has been shown, as
// windowHandle() is null before.
void Run(CDlgHelp& help, Trigger trigger, int row)
{
    switch (trigger) {
    case Trigger::OkButton:
        ClickRow(help, row);
        QTest::mouseClick(help.OkButton(), Qt::LeftButton);
        break;
    case Trigger::DoubleClick:
        ClickRow(help, row);
        QTest::mouseDClick(help.List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           RowCentre(*help.List(), row));
        break;
    case Trigger::EnterKey:
        ClickRow(help, row);
        QTest::keyClick(help.windowHandle(), Qt::Key_Return);
        break;
    }
}

std::unique_ptr<CMainFrame> ShowFrameAndHelp()
{
    auto frame = ShowFrame();
    frame->View()->OnHelp();
    CDlgHelp& help = HelpOf(*frame);
    // Input and positions need a window that is really on screen. A timeout only warns, and the
    // test then goes on and fails at its own checks if the input is lost.
    if (!QTest::qWaitForWindowExposed(&help)) {
        qWarning("help dialog not exposed");
    }
    return frame;
}

// Child mode: runs the exit row and reports if the process outlived it.
int RunExitRow(int argc, char** argv, const char* how)
{
    QApplication app(argc, argv);
    auto frame = ShowFrameAndHelp();
    // Row 1 is Alt + F4, Exit. Any word other than dblclick runs it through the OK button.
    Run(HelpOf(*frame), std::strcmp(how, "dblclick") == 0 ? Trigger::DoubleClick : Trigger::OkButton, 1);
    std::printf("still running\n");
    // The parent reads this through a pipe, where stdout is buffered, so the line is pushed out
    // before the frame and the application are torn down. The status 3 tells the same thing a
    // second way.
    std::fflush(stdout);
    return 3;
}

}  // namespace

// Test data columns travel in QVariant, which needs the enums declared as metatypes; the macro has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Effect)
Q_DECLARE_METATYPE(Trigger)

class DlgHelpTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, even when a check failed and
    // returned early, so no frame or scene reaches the next one.
    void cleanup() { m_frame.reset(); }

    void isCreatedHiddenWithItsCaptionTextsAndButtons()
    {
        m_frame = ShowFrame();
        CDlgHelp& help = HelpOf(*m_frame);
        QVERIFY(!help.isVisible());
        QVERIFY(!help.isModal());
        QCOMPARE(help.windowTitle(), QStringLiteral("Help Dialog"));
        QCOMPARE(help.OkButton()->text(), QString::fromUtf8("\xD0\x9E\xD0\x9A"));  // Cyrillic O, K
        QVERIFY(help.OkButton()->isDefault());
        QCOMPARE(help.CancelButton()->text(), QString::fromUtf8("Отмена"));
        // isHidden() tells that the button itself was hidden. isVisible() would be false for every
        // child here, because the dialog is not shown yet.
        QVERIFY(help.CancelButton()->isHidden());
        QStringList labels;
        bool icon = false;
        for (const QLabel* label : help.findChildren<QLabel*>()) {
            labels.append(label->text());
            icon = icon || !label->pixmap().isNull();
        }
        QVERIFY(labels.contains(QStringLiteral("Weiler-Atherton algorithm Demo Help")));
        QVERIFY(icon);
        QVERIFY(!help.windowIcon().isNull());
        QCOMPARE(help.CurrentItem(), -1);
    }

    // The six rows the list began with keep their places; the rows added follow them.
    void listsTheSixFirstRowsThenTheAddedOnesInTwoColumnsWithGridLines()
    {
        m_frame = ShowFrame();
        const QTableWidget& list = *HelpOf(*m_frame).List();
        QCOMPARE(list.columnCount(), 2);
        QCOMPARE(list.horizontalHeaderItem(0)->text(), QStringLiteral("Control"));
        QCOMPARE(list.horizontalHeaderItem(1)->text(), QStringLiteral("Action performed"));
        QVERIFY(list.showGrid());
        QCOMPARE(list.columnWidth(0), 120);
        // Together the columns take the list's width less 5 pixels: 120 plus width - 125.
        QCOMPARE(list.columnWidth(1), list.width() - 125);
        const QList<QPair<QString, QString>> rows{
            {"Ctrl + P", "Play / Stop"}, {"Alt + F4", "Exit"}, {"Space Bar", "Reset Scene"},
            {"Enter", "Start Clipping"}, {"F1", "This Help"},  {"-->", "Next Scene(if Stopped)"},
        };
        // The length follows the command table, so a command added there lengthens the list
        // without touching this test, provided the first seven rows keep their places.
        QCOMPARE(list.rowCount(), int(HelpListCommands().size()));
        QVERIFY(list.rowCount() > int(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            QCOMPARE(list.item(i, 0)->text(), rows[i].first);
            QCOMPARE(list.item(i, 1)->text(), rows[i].second);
        }
        QCOMPARE(list.item(6, 0)->text(), QStringLiteral("Ctrl + O"));
        QCOMPARE(list.item(6, 1)->text(), QStringLiteral("Open Scene"));
    }

    void layoutIsTheRowsAndTwoMoreThenOkThenTheMargin()
    {
        m_frame = ShowFrameAndHelp();
        CDlgHelp& help = HelpOf(*m_frame);
        const QTableWidget& list = *help.List();
        const int h = list.rowHeight(0);
        QCOMPARE(list.height(), h * (list.rowCount() + 2));
        // QRect::bottom() is the last row of pixels inside, so + 1 gives the first one below. A
        // list at y 10 and 100 high has its bottom at 109, and OK starts at 109 + 1 + 3 = 113.
        QCOMPARE(help.OkButton()->y(), list.geometry().bottom() + 1 + 3);
        QCOMPARE(help.height(), help.OkButton()->geometry().bottom() + 1 + 10);
        // Every row shows whole inside the list.
        QVERIFY(list.visualRect(list.model()->index(list.rowCount() - 1, 1)).bottom() <
                list.viewport()->height());
    }

    void okDoesNothingBeforeAnyRowChanged()
    {
        m_frame = ShowFrameAndHelp();
        CDlgHelp& help = HelpOf(*m_frame);
        QVERIFY(help.OkButton()->isEnabled());
        const SceneSnapshot before = TakeSnapshot();
        // Both ways of pressing OK are tried while no row is current, so neither may change the
        // scene, pick a row or close the dialog.
        QTest::mouseClick(help.OkButton(), Qt::LeftButton);
        QTest::keyClick(help.windowHandle(), Qt::Key_Return);
        QCOMPARE(TakeSnapshot(), before);
        QCOMPARE(help.CurrentItem(), -1);
        QVERIFY(help.isVisible());
    }

    void eachRowRunsItsCommand_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("withScene");
        QTest::addColumn<Effect>("effect");
        const QList<QPair<const char*, Trigger>> triggers{
            {"OK", Trigger::OkButton}, {"double-click", Trigger::DoubleClick}, {"Enter", Trigger::EnterKey}};
        // Three triggers times six cases make 18 data rows. Ctrl + P comes twice, without and with
        // a scene, and row 1 is left out because it would end this process.
        for (const auto& [name, trigger] : triggers) {
            const QByteArray how(name);
            QTest::newRow(how + ": Ctrl + P builds the scene")
                << trigger << 0 << false << Effect::BuildsScene;
            QTest::newRow(how + ": Ctrl + P plays again") << trigger << 0 << true << Effect::Plays;
            QTest::newRow(how + ": Space Bar resets") << trigger << 2 << true << Effect::NewScene;
            QTest::newRow(how + ": Enter clips") << trigger << 3 << true << Effect::Clips;
            QTest::newRow(how + ": F1 does nothing") << trigger << 4 << true << Effect::Nothing;
            QTest::newRow(how + ": --> steps") << trigger << 5 << true << Effect::Steps;
        }
    }

    void eachRowRunsItsCommand()
    {
        QFETCH(Trigger, trigger);
        QFETCH(int, row);
        QFETCH(bool, withScene);
        QFETCH(Effect, effect);
        m_frame = ShowFrameAndHelp();
        if (withScene) {
            BuildStoppedScene(*m_frame);
        }
        CDlgHelp& help = HelpOf(*m_frame);
        const SceneSnapshot before = TakeSnapshot();
        Run(help, trigger, row);
        QCOMPARE(help.CurrentItem(), row);
        QVERIFY(help.isVisible());  // running a row never closes the dialog
        // The menu action's check mark must agree with the view whichever way the command was
        // started.
        QCOMPARE(m_frame->Action(CommandId::Play)->isChecked(), m_frame->View()->IsPlaying());
        const SceneSnapshot after = TakeSnapshot();
        switch (effect) {
        case Effect::BuildsScene:
            QCOMPARE(after.polygons.size(), std::size_t{2});
            QVERIFY(after.playing);
            break;
        case Effect::Plays:
            QCOMPARE(after.polygons, before.polygons);
            QVERIFY(after.playing);
            QVERIFY(m_frame->Action(CommandId::Play)->isChecked());
            break;
        case Effect::NewScene:
            // The old snapshot is asked after the row ran, whether its polygons are gone; a count
            // of two alone would not show that they were replaced.
            QVERIFY(before.AllReleased());
            QCOMPARE(after.polygons.size(), std::size_t{2});
            break;
        case Effect::Clips: {
            QVERIFY(after.polygons.size() > 2);
            QTest::mouseClick(help.OkButton(), Qt::LeftButton);  // a clipped scene is not clipped again
            QCOMPARE(TakeSnapshot(), after);
            break;
        }
        case Effect::Nothing:
            QCOMPARE(after, before);
            break;
        case Effect::Steps:
            QCOMPARE(after.polygons, before.polygons);
            // A step moves the stopped scene on: the same polygons remain, but their angles
            // differ.
            QVERIFY(after.angles != before.angles);
            break;
        }
    }

    void doubleClickBelowTheRowsRunsTheLastChangedRow()
    {
        m_frame = ShowFrameAndHelp();
        BuildStoppedScene(*m_frame);
        CDlgHelp& help = HelpOf(*m_frame);
        ClickRow(help, 5);
        const QTableWidget& list = *help.List();
        const int last = list.rowCount() - 1;
        // Half a row and a pixel below the last row, in the spare room the list keeps there. With
        // rows 20 high and the last bottom at 259 this is 259 + 10 + 1 = 270.
        const QPoint below(20, list.visualRect(list.model()->index(last, 0)).bottom() +
                                   list.rowHeight(0) / 2 + 1);
        QVERIFY(!list.indexAt(below).isValid());
        const SceneSnapshot before = TakeSnapshot();
        QTest::mouseDClick(help.List()->viewport(), Qt::LeftButton, Qt::NoModifier, below);
        QCOMPARE(help.CurrentItem(), 5);
        QVERIFY(TakeSnapshot().angles != before.angles);
    }

    void escapeAndTheCloseBoxOnlyHideIt()
    {
        m_frame = ShowFrameAndHelp();
        CDlgHelp& help = HelpOf(*m_frame);
        // A single click only makes the row current and runs nothing, which leaves a value to find
        // again after the dialog was hidden.
        ClickRow(help, 3);
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        QVERIFY(!help.isVisible());
        QCOMPARE(m_frame->View()->HelpDialog(), static_cast<QWidget*>(&help));

        m_frame->View()->OnHelp();
        QVERIFY(help.isVisible());
        QCOMPARE(help.CurrentItem(), 3);  // the rows and the last changed row stay
        QVERIFY(help.close());
        QVERIFY(!help.isVisible());
        QCOMPARE(m_frame->View()->HelpDialog(), static_cast<QWidget*>(&help));
        QVERIFY(m_frame->isVisible());
    }

    void theFirstDownSelectsTheFirstRow_data()
    {
        QTest::addColumn<bool>("okFirst");
        QTest::newRow("as shown") << false;
        QTest::newRow("after OK was clicked") << true;
    }

    void theFirstDownSelectsTheFirstRow()
    {
        QFETCH(bool, okFirst);
        m_frame = ShowFrameAndHelp();
        CDlgHelp& help = HelpOf(*m_frame);
        // Clicking OK can take the keyboard focus from the list. With no current row it runs
        // nothing, and the Down key must still start at row 0.
        if (okFirst) {
            QTest::mouseClick(help.OkButton(), Qt::LeftButton);
        }
        QTest::keyClick(help.windowHandle(), Qt::Key_Down);
        QCOMPARE(help.CurrentItem(), 0);
        // selectedRows() counts only rows selected in all their columns, so this also shows that
        // the whole row is marked.
        QCOMPARE(help.List()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(help.List()->selectionModel()->selectedRows().front().row(), 0);
        QTest::keyClick(help.windowHandle(), Qt::Key_Down);
        QCOMPARE(help.CurrentItem(), 1);
        QCOMPARE(help.List()->item(1, 0)->text(), QStringLiteral("Alt + F4"));
    }

    // One dialog for the run, placed from its template near the main window's top left,
    // clear of the scene at the view's centre, and kept where the user moved it.
    void keepsOnePlaceBetweenShowings()
    {
        m_frame = ShowFrameAndHelp();
        CDlgHelp& help = HelpOf(*m_frame);
        // The expected place is in dialog units, which depend on the dialog's font, so it is
        // converted here instead of being written in pixels.
        const DialogUnits units(help.font());
        QCOMPARE(help.pos(), m_frame->geometry().topLeft() + QPoint(units.X(0), units.Y(40)));
        CChildView& view = *m_frame->View();
        QVERIFY(!help.frameGeometry().contains(view.mapToGlobal(view.rect().center())));

        const QPoint moved = help.pos() + QPoint(120, 70);
        help.move(moved);
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        QVERIFY(!help.isVisible());
        // The dialog is hidden at the end of each turn, so that OnHelp has to show it anew both
        // times; the pointer and the position must outlast that.
        for (int showing = 0; showing < 2; ++showing) {
            view.OnHelp();
            QVERIFY(QTest::qWaitForWindowExposed(&help));
            QCOMPARE(view.HelpDialog(), static_cast<QWidget*>(&help));
            QCOMPARE(help.pos(), moved);
            help.hide();
        }
    }

    void exitRowEndsTheProcessAtOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "ok";
        QTest::newRow("double-click") << "dblclick";
    }

    void exitRowEndsTheProcessAtOnce()
    {
        QFETCH(QString, how);
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        // Runs this very program again with the option main looks for. The exit status must be 0:
        // RunExitRow returns 3 if the row's command comes back to it.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run-exit-row"), how});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(!child.readAllStandardOutput().contains("still running"));
    }

private:
    std::unique_ptr<CMainFrame> m_frame;
};

int main(int argc, char** argv)
{
    // Checked before the QApplication below is made, since RunExitRow creates its own and a
    // process may hold only one. The count of 3 is the program, the option and the way to run the
    // row.
    if (argc == 3 && std::strcmp(argv[1], "--run-exit-row") == 0) {
        return RunExitRow(argc, argv, argv[2]);
    }
    QApplication app(argc, argv);
    DlgHelpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dlg_help_test.moc"
