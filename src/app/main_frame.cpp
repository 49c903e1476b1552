#include "app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>
#include <memory>

#include "app/app_icons.h"
#include "app/command_enabling.h"
#include "app/command_table.h"
#include "app/dlg_help.h"
#include "app/explanation_panel.h"
#include "app/key_lock_panes.h"
#include "app/panel_place.h"
#include "app/recent_scenes.h"
#include "app/state_report.h"
#include "app/window_manager.h"
#include "app/window_placement.h"
#include "control/clip_figures.h"
#include "view/child_view.h"

#include <cstdio>

namespace clipora {

namespace {

// The message pane's idle text, shown whenever there is nothing else to say.
const char* const IDLE_TEXT = "For Help Press F1";

// The drawing area never shrinks below this, whatever the window's size: the panel
// beside it gives way, and the window's least size is the sum of theirs.
constexpr QSize LEAST_VIEW_SIZE(320, 200);

// The Operation submenu's item of each operation.
CommandId OperationCommand(SceneOperation operation)
{
    switch (operation) {
    case SceneOperation::Intersection:
        return CommandId::OperationIntersection;
    case SceneOperation::Union:
        return CommandId::OperationUnion;
    case SceneOperation::RedMinusBlue:
        return CommandId::OperationRedMinusBlue;
    case SceneOperation::BlueMinusRed:
        return CommandId::OperationBlueMinusRed;
    case SceneOperation::ExclusiveOr:
        return CommandId::OperationExclusiveOr;
    }
    return CommandId::OperationIntersection;
}

}  // namespace

CMainFrame::CMainFrame(std::optional<std::uint32_t> seed, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Clipora"));
    setWindowIcon(AppIcon());

    m_view = new CChildView(seed);
    m_view->setMinimumSize(LEAST_VIEW_SIZE);
    setCentralWidget(m_view);
    m_view->SetHelpDialog(std::make_unique<CDlgHelp>(this, [this](CommandId id) { OnHelpRow(id); }));
    setFocusProxy(m_view);

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createAccelerators();

    // Hidden until asked for or until a step-through begins: the demo's window keeps
    // its picture.
    m_explanation = new ExplanationPanel(this);
    addDockWidget(KeptPanelArea(*m_explanation), m_explanation);
    m_explanation->hide();
    // Where the user leaves the panel, it comes back on the next run.
    connect(m_explanation, &QDockWidget::dockLocationChanged, this,
            [this] { KeepPanelPlace(*this, *m_explanation); });
    connect(m_explanation, &QDockWidget::topLevelChanged, this,
            [this] { KeepPanelPlace(*this, *m_explanation); });
    QAction* explanation = Action(CommandId::ViewExplanation);
    explanation->setChecked(false);
    // The panel's own close button and the step-through also show and hide it. The panel is
    // hidden once more while the window is torn down, when it is no longer a CMainFrame.
    connect(m_explanation, &QDockWidget::visibilityChanged, explanation,
            [panel = m_explanation, explanation] { explanation->setChecked(!panel->isHidden()); });
    connect(m_explanation, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && !m_panelPlaced) {
            m_panelPlaced = true;
            RestorePanelPlace(*this, *m_explanation);
        }
    });

    connect(m_view, &CChildView::playingChanged, this, &CMainFrame::OnUpdatePlay);
    // The message pane's lines show in the panel too, where a refusal is still read with
    // the status bar hidden.
    m_files = std::make_unique<SceneFileCommands>(*this, *m_view, [this](const QString& line) {
        m_messagePane->setText(line);
        m_explanation->ShowNotice(line);
    });
    // Editing's state and refusals take the message pane; with nothing to say it shows the idle text.
    connect(m_view, &CChildView::statusLine, this, [this](const QString& line) {
        m_messagePane->setText(line.isEmpty() ? QString::fromLatin1(IDLE_TEXT) : line);
        m_explanation->ShowNotice(line);
    });
    connect(m_view, &CChildView::commandDone, this, &CMainFrame::OnSceneChanged);
    connect(m_explanation, &ExplanationPanel::stepChosen, m_view,
            [view = m_view](int index) { view->OnGoToClipStep(static_cast<std::size_t>(index)); });
    connect(m_explanation, &ExplanationPanel::paceChosen, m_view, &CChildView::SetClipStepPace);
    OnUpdatePlay();
    OnSceneChanged();
    m_stateReport = StateReport::FromEnvironment(*this);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::createActions()
{
    // The operations exclude one another, as radio items.
    auto* operations = new QActionGroup(this);
    for (const Command& command : CommandTable()) {
        if (command.text == nullptr) {
            continue;  // key-only commands have no action
        }
        auto* action = new QAction(QString::fromUtf8(command.text), this);
        action->setCheckable(command.checkable);
        // Before the check, which in the group unchecks the others.
        if (command.menu == Menu::Operation)
            operations->addAction(action);
        action->setChecked(command.checkable);
        if (command.statusTip != nullptr) {
            action->setStatusTip(QString::fromUtf8(command.statusTip));
        }
        if (command.toolbarIcon != nullptr) {
            action->setIcon(command.toolbarIcon());
            action->setIconText(QString::fromUtf8(command.iconText));
            action->setToolTip(QString::fromUtf8(command.toolTip));
        }
        const CommandId id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;
    }
}

void CMainFrame::createMenus()
{
    const auto fill = [this](QMenu& items, Menu menu) {
        for (const Command& command : CommandTable()) {
            if (command.menu != menu) {
                continue;
            }
            if (command.separatorBefore) {
                items.addSeparator();
            }
            items.addAction(Action(command.id));
        }
    };
    for (const Menu menu : {Menu::File, Menu::Edit, Menu::View, Menu::Help})
        fill(*menuBar()->addMenu(QString::fromUtf8(MenuTitle(menu))), menu);
    auto* operations = new QMenu(this);
    fill(*operations, Menu::Operation);
    Action(CommandId::EditOperation)->setMenu(operations);
    // Filled when it opens, so another window's saves show too.
    auto* recent = new QMenu(this);
    Action(CommandId::FileRecent)->setMenu(recent);
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        FillRecentScenesMenu(*recent, [this](const QString& path) { m_files->OpenOrComplain(path); });
    });
}

void CMainFrame::createToolBars()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(true);
    m_toolBar->setIconSize(QSize(16, 16));
    for (const Command& command : CommandTable()) {
        if (command.toolbarIcon != nullptr) {
            m_toolBar->addAction(Action(command.id));
        }
    }
    // Its menu at once, on a click anywhere on it: the button itself chooses nothing.
    if (auto* operation =
            qobject_cast<QToolButton*>(m_toolBar->widgetForAction(Action(CommandId::EditOperation))))
        operation->setPopupMode(QToolButton::InstantPopup);
    // The bar can also be hidden from the main window's context menu.
    connect(m_toolBar->toggleViewAction(), &QAction::toggled, Action(CommandId::ViewToolbar),
            &QAction::setChecked);
}

void CMainFrame::createStatusBar()
{
    m_statusBar = statusBar();
    // A plain widget of the bar, not a message: status tips cover it and it comes back
    // by itself when they clear.
    m_messagePane = new QLabel(QString::fromLatin1(IDLE_TEXT), m_statusBar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    // A long message is cut rather than widening the window past the screen.
    m_messagePane->setMinimumWidth(1);
    m_statusBar->addWidget(m_messagePane, 1);
    // Permanent widgets, before the lock panes: status tips never cover them.
    for (QLabel** pane : {&m_figuresPane, &m_statePane, &m_operationPane}) {
        *pane = new QLabel(m_statusBar);
        (*pane)->setFrameShape(QFrame::Panel);
        (*pane)->setFrameShadow(QFrame::Sunken);
        m_statusBar->addPermanentWidget(*pane);
    }
    m_figuresPane->setObjectName(QStringLiteral("figuresPane"));
    m_statePane->setObjectName(QStringLiteral("statePane"));
    m_operationPane->setObjectName(QStringLiteral("operationPane"));
    m_lockPanes = new KeyLockPanes(*m_statusBar);
}

void CMainFrame::createAccelerators()
{
    for (const Command& command : CommandTable()) {
        for (const QKeySequence& key : command.keys) {
            auto* shortcut = new QShortcut(key, this);
            // Bound to the window, not to a widget, so the keys work whichever widget of
            // it has the focus.
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(true);
            const CommandId id = command.id;
            connect(shortcut, &QShortcut::activated, this, [this, id] { OnCommand(id); });
        }
    }
    // Buttons claim Space and Enter for themselves before shortcuts are looked up.
    qApp->installEventFilter(this);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        FollowMenu(*menu, *event);
    }
    if (StopsPlayingClipSteps(watched, *event))
        return true;
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this ||
        !IsAcceleratorKey(*static_cast<QKeyEvent*>(event))) {
        return QMainWindow::eventFilter(watched, event);
    }
    // The menu bar, while Alt has given it the keyboard (one of its titles is lit), moves
    // and opens with these keys; accepting the override keeps them from the accelerators.
    // Focus left on it with no title lit is a stale one, and the keys are the view's.
    if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
        if (bar->activeAction() != nullptr) {
            event->accept();
            return true;
        }
        m_view->setFocus(Qt::OtherFocusReason);
    }
    // Any other focus widget (a button takes Space and Enter) is denied the override,
    // so the accelerator has the key.
    event->ignore();
    return true;
}

// While the steps play, a key only stops them: the override is taken so no accelerator
// runs, and the press that follows stops the play. A held key's repeats stop nothing,
// so the keys that started the play do not end it at once.
bool CMainFrame::StopsPlayingClipSteps(QObject* watched, QEvent& event)
{
    const bool key = event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress;
    if (!key || !m_view->PlaysClipSteps() || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    event.accept();
    if (event.type() == QEvent::KeyPress && !static_cast<QKeyEvent&>(event).isAutoRepeat())
        m_view->OnStopPlayingClipSteps();
    return true;
}

void CMainFrame::FollowMenu(const QMenu& menu, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show:
        if (menu.parentWidget() == menuBar()) {
            m_menuOpenedByMouse = QGuiApplication::mouseButtons() != Qt::NoButton;
        }
        break;
    case QEvent::KeyPress:
        // Esc on a menu the mouse opened closes it for good, as it opened: the menu bar
        // would otherwise keep the keyboard with its title lit. From the keyboard, Esc
        // steps back to the lit title.
        if (m_menuOpenedByMouse && menu.parentWidget() == menuBar() &&
            static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape) {
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activePopupWidget() == nullptr) {
                    m_view->setFocus(Qt::PopupFocusReason);
                }
            });
        }
        break;
    case QEvent::Hide:
    case QEvent::WindowActivate:
        QTimer::singleShot(0, this, &CMainFrame::ReclaimKeyboard);
        break;
    default:
        break;
    }
}

// A closed menu can be left the active window (the offscreen platform leaves it so),
// and the menu bar can be left the focus with no title lit; either way no key would reach
// the accelerators.
void CMainFrame::ReclaimKeyboard()
{
    if (!isVisible() || QApplication::activePopupWidget() != nullptr) {
        return;
    }
    const QWidget* active = QApplication::activeWindow();
    if (qobject_cast<const QMenu*>(active) != nullptr && !active->isVisible()) {
        activateWindow();
    }
    if (menuBar()->hasFocus() && menuBar()->activeAction() == nullptr) {
        m_view->setFocus(Qt::PopupFocusReason);
    }
}

QAction* CMainFrame::Action(CommandId command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMainFrame::OnCommand(CommandId command)
{
    const Command* entry = FindCommand(command);
    if (entry != nullptr && entry->run != nullptr) {
        (this->*entry->run)();
    }
}

void CMainFrame::OnHelpRow(CommandId command)
{
    const Command* entry = FindCommand(command);
    if (entry == nullptr) {
        return;
    }
    switch (entry->helpRun) {
    case HelpRun::Command:
        OnCommand(command);
        break;
    case HelpRun::Nothing:
        break;
    case HelpRun::EndProcess:
        // Ends at once: no window is closed and nothing is torn down first.
        std::_Exit(0);
    }
}

void CMainFrame::OnPlay()
{
    m_view->OnPlay();
    // A checkable action has already flipped its own check; the flag decides.
    OnUpdatePlay();
}

void CMainFrame::OnAppExit() { close(); }

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_files->AgreeToClose()) {
        event->ignore();
        return;
    }
    // A panel never shown has its place still as it was kept.
    if (m_panelPlaced)
        KeepPanelPlace(*this, *m_explanation);
    QMainWindow::closeEvent(event);
}

void CMainFrame::OnOpenScene() { m_files->OnOpenScene(); }

void CMainFrame::OnSaveScene() { m_files->OnSaveScene(); }

void CMainFrame::OnSaveSceneAs() { m_files->OnSaveSceneAs(); }

void CMainFrame::OnExportPicture() { m_files->OnExportPicture(); }

void CMainFrame::OnDrawPolygons() { m_view->OnDrawPolygons(); }

void CMainFrame::OnUndo() { m_view->OnUndo(); }

void CMainFrame::OnRedo() { m_view->OnRedo(); }

void CMainFrame::OnPaste() { m_view->OnPaste(); }

void CMainFrame::OnDeleteRing() { m_view->OnDeleteRing(); }

void CMainFrame::OnResetScene() { m_view->OnResetScene(); }

void CMainFrame::OnStartClipping() { m_view->OnStartClipping(); }

void CMainFrame::OnNextScene() { m_view->OnNextScene(); }

void CMainFrame::OnHelp() { m_view->OnHelp(); }

void CMainFrame::OnAppAbout() { emit aboutRequested(); }

void CMainFrame::OnViewToolbar() { SwitchBar(*m_toolBar, CommandId::ViewToolbar); }

void CMainFrame::OnViewStatusBar() { SwitchBar(*m_statusBar, CommandId::ViewStatusBar); }

void CMainFrame::OnStepClipForward() { m_view->OnStepClipForward(); }

void CMainFrame::OnStepClipBack() { m_view->OnStepClipBack(); }
void CMainFrame::OnStepClipFirst() { m_view->OnStepClipFirst(); }
void CMainFrame::OnStepClipLast() { m_view->OnStepClipLast(); }
void CMainFrame::OnStepClipNextPhase() { m_view->OnStepClipNextPhase(); }
void CMainFrame::OnStepClipPreviousPhase() { m_view->OnStepClipPreviousPhase(); }

void CMainFrame::OnLeaveClipSteps() { m_view->OnLeaveClipSteps(); }

void CMainFrame::OnPlayClipSteps() { m_view->OnPlayClipSteps(); }

void CMainFrame::OnViewExplanation() { SwitchBar(*m_explanation, CommandId::ViewExplanation); }

void CMainFrame::OnViewFit() { m_view->OnFitView(); }

void CMainFrame::OnViewZoomIn() { m_view->OnZoomIn(); }

void CMainFrame::OnViewZoomOut() { m_view->OnZoomOut(); }

void CMainFrame::OnOperationIntersection() { m_view->OnChooseOperation(SceneOperation::Intersection); }
void CMainFrame::OnOperationUnion() { m_view->OnChooseOperation(SceneOperation::Union); }
void CMainFrame::OnOperationRedMinusBlue() { m_view->OnChooseOperation(SceneOperation::RedMinusBlue); }
void CMainFrame::OnOperationBlueMinusRed() { m_view->OnChooseOperation(SceneOperation::BlueMinusRed); }
void CMainFrame::OnOperationExclusiveOr() { m_view->OnChooseOperation(SceneOperation::ExclusiveOr); }

void CMainFrame::SwitchBar(QWidget& bar, CommandId command)
{
    bar.setVisible(bar.isHidden());
    Action(command)->setChecked(!bar.isHidden());
}

void CMainFrame::OnUpdatePlay() { Action(CommandId::Play)->setChecked(m_view->IsPlaying()); }

void CMainFrame::OnSceneChanged()
{
    if (const ClipStepThrough* steps = m_view->ClipSteps()) {
        if (!m_inSteps)
            m_explanation->show();
        m_inSteps = true;
        const QString figures = steps->AtLast() ? StepFiguresText() : QString();
        m_explanation->ShowStep(*steps, figures);
        m_statePane->setText(QString::fromStdString(StepCounterText(steps->index, steps->steps.size())));
        m_figuresPane->setText(figures);
    } else {
        m_inSteps = false;
        m_stepFigures.reset();
        m_explanation->ShowDemo();
        const Scene& scene = m_view->GetScene();
        const std::size_t pieces = scene.outcome ? scene.outcome->figures.pieces : 0;
        m_statePane->setText(
            QString::fromStdString(SceneStateText(scene.Stage(), m_view->IsPlaying() ? 1 : 0, pieces)));
        m_figuresPane->setText(SceneFiguresText());
    }
    m_figuresPane->setVisible(!m_figuresPane->text().isEmpty());
    ShowOperation(m_view->GetScene().operation);
    for (const auto& [id, action] : m_actions)
        action->setEnabled(CommandCanAct(id, *m_view));
    UpdateTitle();
}

void CMainFrame::ShowOperation(SceneOperation operation)
{
    const QString label = QString::fromStdString(OperationLabel(operation));
    m_operationPane->setText(label);
    // Also after a choice the scene did not take: the check goes back to the operation in use.
    Action(OperationCommand(operation))->setChecked(true);
    QAction* menu = Action(CommandId::EditOperation);
    if (menu->iconText() == label)
        return;
    menu->setIcon(OperationIcon(operation));
    menu->setIconText(label);
    menu->setToolTip(QStringLiteral("Operation: %1 (Ctrl+1 to Ctrl+5)").arg(label));
}

void CMainFrame::UpdateTitle()
{
    const QString file = m_view->SceneFile();
    const bool modified = m_view->HasUnsavedEdits();
    setWindowFilePath(file);
    // The title is set before the flag, as a flag set on a title without "[*]" is lost.
    if (file.isEmpty())
        setWindowTitle(modified ? QStringLiteral("Clipora[*]") : QStringLiteral("Clipora"));
    else
        setWindowTitle(QFileInfo(file).fileName() + QStringLiteral("[*] \u2014 Clipora"));
    setWindowModified(modified);
}

namespace {

QString CheckedFiguresText(const ClipFigures& figures, const CChildView& view)
{
    const std::string report =
        DisagreementReport(figures, view.Seed(), view.ScenesSinceSeed(), view.AnimationStepsSinceReset());
    if (!report.empty())
        std::fputs(report.c_str(), stderr);
    return QString::fromStdString(FiguresText(figures));
}

}  // namespace

QString CMainFrame::SceneFiguresText()
{
    const std::optional<ClipOutcome>& clip = m_view->GetScene().outcome;
    if (!clip)
        return {};
    // A disagreement is reported once for each clip, however often the figures show.
    if (m_measuredResult.lock() != clip->result) {
        m_measuredResult = clip->result;
        m_sceneFigures = CheckedFiguresText(clip->figures, *m_view);
    }
    return m_sceneFigures;
}

QString CMainFrame::StepFiguresText()
{
    if (!m_stepFigures)
        m_stepFigures = CheckedFiguresText(MeasureClipSteps(*m_view->ClipSteps()), *m_view);
    return *m_stepFigures;
}

void CMainFrame::ShowMaximizedOnScreen()
{
    if (const QScreen* where = screen()) {
        const QRect workArea = where->availableGeometry();
        // What un-maximising returns to.
        setGeometry(NormalGeometry(workArea));
        // Without a window manager nothing maximises the window, nor can anyone
        // un-maximise it: it is given the work area itself.
        if (WindowManagerRunning() == false) {
            setGeometry(workArea);
        }
    }
    showMaximized();
}

}  // namespace clipora
