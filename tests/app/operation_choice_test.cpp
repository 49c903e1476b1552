/*
 * Checks that the scene's chosen operation reads the same in the menu, the toolbar button, the
 * operation pane and the scene itself, whether it was chosen by key, by menu item or by opening a
 * file. A table pairs the operations with their command, key and label, and one shared check
 * compares the window with a row of it. Further tests cover what a choice does to a clip on show,
 * a step-through and a drawing under way.
 */
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <string>
#include <utility>

#include "app/app_icons.h"
#include "shell_test_support.h"

using namespace clipora;

namespace {

// Each operation with its item, its key and the label the window shows for it.
struct OperationItem {
    SceneOperation operation;
    CommandId command;
    Qt::Key key;
    // UTF-8 text: two labels hold the minus sign U+2212, so comparisons go through
    // QString::fromUtf8.
    const char* label;
};

// The order matters: the first row is what a fresh window is expected to show, and the tests walk
// the rows forwards and backwards so that neighbouring steps change the operation.
const OperationItem ITEMS[] = {
    {SceneOperation::Intersection, CommandId::OperationIntersection, Qt::Key_1, "Intersection"},
    {SceneOperation::Union, CommandId::OperationUnion, Qt::Key_2, "Union"},
    {SceneOperation::RedMinusBlue, CommandId::OperationRedMinusBlue, Qt::Key_3, "Red \u2212 Blue"},
    {SceneOperation::BlueMinusRed, CommandId::OperationBlueMinusRed, Qt::Key_4, "Blue \u2212 Red"},
    {SceneOperation::ExclusiveOr, CommandId::OperationExclusiveOr, Qt::Key_5, "Exclusive Or"},
};

QToolButton* OperationButton(CMainFrame& frame)
{
    return qobject_cast<QToolButton*>(
        frame.ToolBar()->widgetForAction(frame.Action(CommandId::EditOperation)));
}

// The pixels of an icon as the toolbar draws it, to tell the operations' pictures apart.
QImage Picture(const QIcon& icon) { return icon.pixmap(QSize(16, 16), 1.0).toImage(); }

}  // namespace

// Qt Test runs the private slots as tests, with cleanup() after each one; ShowsEverywhere() is
// under plain private so that it is not taken for a test.
class OperationChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { m_frame.reset(); }

    // The menu, the toolbar and the pane all show the one operation the scene has.
    void everyWayOfChoosingShowsTheOperationEverywhere()
    {
        m_frame = ShowFrame();
        QToolButton* button = OperationButton(*m_frame);
        QVERIFY(button != nullptr);
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        // A click drops the submenu down: it runs its own loop until closed.
        QMenu* dropped = nullptr;
        // Queued before the click because the click does not return while the menu is open. The
        // timer fires inside the menu's own loop, notes which menu it is and closes it; without it
        // the test would hang at the click.
        QTimer::singleShot(0, this, [&dropped] {
            dropped = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (dropped != nullptr)
                dropped->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(dropped, m_frame->Action(CommandId::EditOperation)->menu());
        ShowsEverywhere(ITEMS[0]);
        // Keys one way, the menu items back.
        for (const OperationItem& item : ITEMS) {
            PressKey(*m_frame, item.key, Qt::ControlModifier);
            ShowsEverywhere(item);
        }
        // Starts on the last row, which the last key has just chosen, and ends on the first, so
        // the trigger after the loop picks an item that is already checked.
        for (auto item = std::rbegin(ITEMS); item != std::rend(ITEMS); ++item) {
            m_frame->Action(item->command)->trigger();
            ShowsEverywhere(*item);
        }
        // An item chosen again stays checked: the items are radio items.
        m_frame->Action(CommandId::OperationIntersection)->trigger();
        ShowsEverywhere(ITEMS[0]);
    }

    void theOperationsPicturesDiffer()
    {
        // Starting j after i compares each pair once: five rows give 4 + 3 + 2 + 1 = 10
        // comparisons.
        for (std::size_t i = 0; i < std::size(ITEMS); ++i) {
            for (std::size_t j = i + 1; j < std::size(ITEMS); ++j)
                QVERIFY(Picture(OperationIcon(ITEMS[i].operation)) !=
                        Picture(OperationIcon(ITEMS[j].operation)));
        }
    }

    // The state pane keeps its words; the operation pane beside it names the choice.
    void aClipOnShowIsMadeAgainWithTheOperationChosen()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        QCOMPARE(m_frame->StatePane()->text(), QStringLiteral("Stopped"));
        PressKey(*m_frame, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(TheScene().Stage(), SceneStage::Inputs);
        PressKey(*m_frame, Qt::Key_1, Qt::ControlModifier);
        PressKey(*m_frame, Qt::Key_Return);
        QCOMPARE(TheScene().Stage(), SceneStage::Clipped);
        // Holding the shared pointer keeps the old result alive, so a new result cannot be
        // allocated at the same address and the pointer comparison below is reliable.
        const std::shared_ptr<Polygon_2D> intersection = TheScene().outcome->result;
        QVERIFY(m_frame->StatePane()->text().startsWith(QStringLiteral("Clipped: ")));

        PressKey(*m_frame, Qt::Key_2, Qt::ControlModifier);

        QCOMPARE(TheScene().Stage(), SceneStage::Clipped);
        QVERIFY(TheScene().outcome->result != intersection);
        QCOMPARE(TheScene().operation, SceneOperation::Union);
        QCOMPARE(m_frame->StatePane()->text(), QStringLiteral("Clipped: 1 piece"));
        QCOMPARE(m_frame->OperationPane()->text(), QStringLiteral("Union"));
    }

    void theStepThroughEndsOnAChoiceAndTheNewClipShows()
    {
        m_frame = ShowFrame();
        BuildStoppedScene(*m_frame);
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(m_frame->View()->ClipSteps() != nullptr);

        PressKey(*m_frame, Qt::Key_5, Qt::ControlModifier);

        // No steps left means the step-through is over: the choice has ended it and gone on to the
        // finished clip.
        QVERIFY(m_frame->View()->ClipSteps() == nullptr);
        QCOMPARE(TheScene().Stage(), SceneStage::Clipped);
        QCOMPARE(TheScene().operation, SceneOperation::ExclusiveOr);
        QVERIFY(m_frame->StatePane()->text().startsWith(QStringLiteral("Clipped: ")));
    }

    // A setting, not a command on the scene: nothing greys it.
    void theChoiceIsOpenInEveryState()
    {
        m_frame = ShowFrame();
        const auto allOpen = [this] {
            for (const OperationItem& item : ITEMS) {
                if (!m_frame->Action(item.command)->isEnabled())
                    return false;
            }
            return m_frame->Action(CommandId::EditOperation)->isEnabled() &&
                   OperationButton(*m_frame)->isEnabled();
        };
        QVERIFY(TheScene().Empty());
        QVERIFY(allOpen());
        PressKey(*m_frame, Qt::Key_P, Qt::ControlModifier);  // spinning
        QVERIFY(allOpen());
        PressKey(*m_frame, Qt::Key_Right, Qt::ControlModifier);  // the step-through
        QVERIFY(allOpen());
        PressKey(*m_frame, Qt::Key_D, Qt::ControlModifier);  // drawing
        QTest::mouseClick(m_frame->View(), Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(allOpen());
        // A choice made with one corner of the drawing placed must set the operation and leave the
        // drawing going.
        PressKey(*m_frame, Qt::Key_4, Qt::ControlModifier);
        QCOMPARE(TheScene().operation, SceneOperation::BlueMinusRed);
        QVERIFY(m_frame->View()->IsDrawing());
    }

    // A scene file of version 2 chooses its operation as the menu would; one of version 1
    // the intersection.
    void aSceneFileOpenedChoosesItsOperationEverywhere()
    {
        m_frame = ShowFrame();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scene.json"));
        // `operation` is a ready piece of JSON, put between the version and the polygons. The
        // polygons are two squares with a side of 100, placed 50 apart both ways.
        const auto open = [this, &path](const QByteArray& version, const QByteArray& operation) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("{\"version\": " + version + operation +
                       ", \"polygons\": ["
                       "{\"ring\": [[0, 0], [100, 0], [100, 100], [0, 100]], \"position\": [200, 200], "
                       "\"angle\": 0, \"spin\": 0},"
                       "{\"ring\": [[0, 0], [100, 0], [100, 100], [0, 100]], \"position\": [250, 250], "
                       "\"angle\": 0, \"spin\": 0}]}");
            file.close();
            QCOMPARE(m_frame->Files().Open(path), std::string());
        };
        // Backwards, so that the first file opened already changes the operation from the one a
        // fresh window has.
        for (auto item = std::rbegin(ITEMS); item != std::rend(ITEMS); ++item) {
            open("2", ", \"operation\": \"" + QByteArray(OperationName(item->operation).c_str()) + "\"");
            ShowsEverywhere(*item);
        }
        // Moves off the intersection first; otherwise the version 1 file could leave the choice
        // untouched and still pass.
        PressKey(*m_frame, Qt::Key_5, Qt::ControlModifier);
        open("1", "");
        ShowsEverywhere(ITEMS[0]);
    }

private:
    // The menu's check, the operation pane and the toolbar's button all name the item.
    void ShowsEverywhere(const OperationItem& item)
    {
        QToolButton* button = OperationButton(*m_frame);
        QCOMPARE(TheScene().operation, item.operation);
        // Goes over the whole table: the item's own action must be checked and the other four must
        // not.
        for (const OperationItem& other : ITEMS)
            QCOMPARE(m_frame->Action(other.command)->isChecked(), other.command == item.command);
        QCOMPARE(m_frame->OperationPane()->text(), QString::fromUtf8(item.label));
        QCOMPARE(button->text(), QString::fromUtf8(item.label));
        QVERIFY(button->toolTip().contains(QString::fromUtf8(item.label)));
        // Icons have no comparison of their own, so their drawn pixels are compared.
        QCOMPARE(Picture(button->icon()), Picture(OperationIcon(item.operation)));
    }

    // Owned here rather than by a test, so that cleanup() destroys the window even when a failed
    // check has left the test early.
    std::unique_ptr<CMainFrame> m_frame;
};

QTEST_MAIN(OperationChoiceTest)
#include "operation_choice_test.moc"
