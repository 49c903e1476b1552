#pragma once

#include <QMainWindow>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "app/command_ids.h"
#include "app/scene_file_commands.h"
#include "control/scene_operation.h"

class QLabel;
class QMenu;
class QToolBar;

namespace clipora {

class CChildView;
class ExplanationPanel;
class KeyLockPanes;
class StateReport;
class Polygon_2D;

// The main window: menu, accelerators, toolbar and status bar around the view, which
// is its only client and is offered every command first.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(std::optional<std::uint32_t> seed = std::nullopt, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CChildView* View() const { return m_view; }
    SceneFileCommands& Files() const { return *m_files; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QLabel* MessagePane() const { return m_messagePane; }
    KeyLockPanes* LockPanes() const { return m_lockPanes; }
    QLabel* StatePane() const { return m_statePane; }
    QLabel* FiguresPane() const { return m_figuresPane; }
    QLabel* OperationPane() const { return m_operationPane; }
    ExplanationPanel* Explanation() const { return m_explanation; }
    // The action of a menu or toolbar command; null for the accelerator-only ones.
    QAction* Action(CommandId command) const;

    // Maximised over the screen's work area; un-maximised, three quarters of it, centred.
    void ShowMaximizedOnScreen();

    // Runs a command from the menu, an accelerator or the toolbar.
    void OnCommand(CommandId command);
    // Runs the command of a help-list row, as its entry's help run says.
    void OnHelpRow(CommandId command);

    // The handlers of the command table.
    void OnPlay();
    void OnAppExit();
    void OnResetScene();
    void OnStartClipping();
    void OnNextScene();
    void OnHelp();
    void OnAppAbout();
    void OnViewToolbar();
    void OnViewStatusBar();
    void OnOpenScene();
    void OnSaveScene();
    void OnSaveSceneAs();
    void OnExportPicture();
    void OnDrawPolygons();
    void OnUndo();
    void OnRedo();
    void OnPaste();
    void OnDeleteRing();
    void OnStepClipForward();
    void OnStepClipBack();
    void OnStepClipFirst();
    void OnStepClipLast();
    void OnStepClipNextPhase();
    void OnStepClipPreviousPhase();
    void OnLeaveClipSteps();
    void OnPlayClipSteps();
    void OnViewExplanation();
    void OnViewFit();
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnOperationIntersection();
    void OnOperationUnion();
    void OnOperationRedMinusBlue();
    void OnOperationBlueMinusRed();
    void OnOperationExclusiveOr();

signals:
    void aboutRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // With unsaved edits the user is asked first, and may stay.
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void createAccelerators();
    void OnUpdatePlay();
    // After every command: the panel's page, the state and the figures of the scene, the
    // title and which commands can act.
    void OnSceneChanged();
    // The scene file's name and a `*` for unsaved edits; just "Clipora" for a scene of no
    // file and no edits.
    void UpdateTitle();
    // The figures of the clip on show, checked against the reference once, when it
    // first shows; empty when no clip is on show.
    QString SceneFiguresText();
    QString StepFiguresText();
    // Watches the menus open and close, to hand the keyboard back when they let go.
    void FollowMenu(const QMenu& menu, const QEvent& event);
    bool StopsPlayingClipSteps(QObject* watched, QEvent& event);
    void ReclaimKeyboard();
    // Shows a hidden bar or hides a shown one, and sets its View item's check to match.
    void SwitchBar(QWidget& bar, CommandId command);
    // The operation's item checked, and the toolbar's picture and texts of it.
    void ShowOperation(SceneOperation operation);

    QToolBar* m_toolBar = nullptr;
    QStatusBar* m_statusBar = nullptr;
    CChildView* m_view = nullptr;
    QLabel* m_messagePane = nullptr;
    KeyLockPanes* m_lockPanes = nullptr;
    QLabel* m_statePane = nullptr;
    QLabel* m_figuresPane = nullptr;
    QLabel* m_operationPane = nullptr;
    ExplanationPanel* m_explanation = nullptr;
    // The clip results measured last, and what their figures say. A weak reference, as a
    // new result may take the address of one released.
    std::weak_ptr<Polygon_2D> m_measuredResult;
    QString m_sceneFigures;
    std::optional<QString> m_stepFigures;  // for the step-through on show
    bool m_inSteps = false;
    bool m_panelPlaced = false;  // the panel's kept place is applied when it first shows
    std::map<CommandId, QAction*> m_actions;
    bool m_menuOpenedByMouse = false;
    std::unique_ptr<SceneFileCommands> m_files;
    std::unique_ptr<StateReport> m_stateReport;  // only for tests that ask for it
};

}  // namespace clipora
