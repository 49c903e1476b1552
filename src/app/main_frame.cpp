#include "app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>

#include <memory>

#include "app/accelerator_table.h"
#include "app/app_icons.h"
#include "app/dlg_help.h"
#include "app/explanation_panel.h"
#include "app/key_lock_panes.h"
#include "control/clip_figures.h"
#include "scene/scene_state.h"
#include "view/child_view.h"

#include <cstdio>

namespace clipora {

CMainFrame::CMainFrame(std::optional<std::uint32_t> seed, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Clipora"));
    setWindowIcon(AppIcon());

    m_view = new CChildView(seed);
    setCentralWidget(m_view);
    m_view->SetHelpDialog(std::make_unique<CDlgHelp>(this));
    setFocusProxy(m_view);

    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createAccelerators();

    // Hidden until asked for or until a step-through begins: the demo's window keeps
    // its picture.
    m_explanation = new ExplanationPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, m_explanation);
    m_explanation->hide();

    connect(m_view, &CChildView::playingChanged, this, &CMainFrame::OnUpdatePlay);
    connect(m_view, &CChildView::commandDone, this, &CMainFrame::OnSceneChanged);
    OnUpdatePlay();
    OnSceneChanged();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::addCommand(CommandId command, const QString& text)
{
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    m_actions[command] = action;
    return action;
}

void CMainFrame::createActions()
{
    // The key names after the tab show in the menus' shortcut column only; the keys
    // themselves are bound once, by the accelerators.
    QAction* play = addCommand(CommandId::Play, QStringLiteral("&Play\tCtrl+P"));
    play->setCheckable(true);
    play->setIcon(PlayIcon());
    play->setIconText(QStringLiteral("Play"));
    play->setToolTip(QStringLiteral("Play / Stop (Ctrl+P)"));

    addCommand(CommandId::AppExit, QStringLiteral("E&xit\tAlt+F4"))
        ->setStatusTip(QStringLiteral("Quit the application; prompts to save documents"));
    addCommand(CommandId::ResetScene, QStringLiteral("Reset Scene\tSpace Bar"));
    addCommand(CommandId::StartClipping, QStringLiteral("Start Clipping\tEnter"));
    addCommand(CommandId::NextScene, QStringLiteral("Next Scene\t-->"));

    QAction* help = addCommand(CommandId::Help, QStringLiteral("Help\tF1"));
    help->setIcon(HelpIcon());
    help->setIconText(QStringLiteral("Help"));
    help->setToolTip(QStringLiteral("Help (F1)"));

    addCommand(CommandId::AppAbout, QStringLiteral("&About Clipora..."))
        ->setStatusTip(QStringLiteral("Display program information, version number and copyright"));
}

void CMainFrame::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(Action(CommandId::Play));
    file->addSeparator();
    file->addAction(Action(CommandId::AppExit));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(Action(CommandId::ResetScene));
    edit->addAction(Action(CommandId::StartClipping));
    edit->addSeparator();
    edit->addAction(Action(CommandId::NextScene));

    // The View items are added with the bars they switch.
    m_viewMenu = menuBar()->addMenu(QStringLiteral("&View"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(Action(CommandId::Help));
    help->addAction(Action(CommandId::AppAbout));
}

void CMainFrame::createToolBars()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(true);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->addAction(Action(CommandId::Play));
    m_toolBar->addAction(Action(CommandId::Help));

    QAction* toggle = m_toolBar->toggleViewAction();
    toggle->setText(QStringLiteral("&Toolbar"));
    toggle->setStatusTip(QStringLiteral("Show or hide the toolbar"));
    m_actions[CommandId::ViewToolbar] = toggle;
    m_viewMenu->addAction(toggle);
}

void CMainFrame::createStatusBar()
{
    m_statusBar = statusBar();
    // A plain widget of the bar, not a message: status tips cover it and it comes back
    // by itself when they clear.
    m_messagePane = new QLabel(QStringLiteral("For Help Press F1"), m_statusBar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    m_statusBar->addWidget(m_messagePane, 1);
    // Permanent widgets, before the lock panes: status tips never cover them.
    for (QLabel** pane : {&m_figuresPane, &m_statePane}) {
        *pane = new QLabel(m_statusBar);
        (*pane)->setFrameShape(QFrame::Panel);
        (*pane)->setFrameShadow(QFrame::Sunken);
        m_statusBar->addPermanentWidget(*pane);
    }
    m_figuresPane->setObjectName(QStringLiteral("figuresPane"));
    m_statePane->setObjectName(QStringLiteral("statePane"));
    m_lockPanes = new KeyLockPanes(*m_statusBar);

    QAction* toggle = new QAction(QStringLiteral("&Status Bar"), this);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setStatusTip(QStringLiteral("Show or hide the status bar"));
    connect(toggle, &QAction::toggled, m_statusBar, &QStatusBar::setVisible);
    m_actions[CommandId::ViewStatusBar] = toggle;
    m_viewMenu->addAction(toggle);
}

void CMainFrame::createAccelerators()
{
    for (const Accelerator& accelerator : AcceleratorTable()) {
        auto* shortcut = new QShortcut(accelerator.key, this);
        // Bound to the window, not to a widget, so the keys work whichever widget of it
        // has the focus.
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(true);
        const CommandId command = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { OnCommand(command); });
    }
    // Buttons claim Space and Enter for themselves before shortcuts are looked up.
    qApp->installEventFilter(this);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this ||
        !IsAcceleratorKey(*static_cast<QKeyEvent*>(event))) {
        return QMainWindow::eventFilter(watched, event);
    }
    // The menu bar, while Alt has given it the keyboard, moves and opens with these keys;
    // accepting the override keeps them from the accelerators.
    if (qobject_cast<QMenuBar*>(watched) != nullptr) {
        event->accept();
        return true;
    }
    // Any other focus widget (a button takes Space and Enter) is denied the override,
    // so the accelerator has the key.
    event->ignore();
    return true;
}

QAction* CMainFrame::Action(CommandId command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMainFrame::OnCommand(CommandId command)
{
    switch (command) {
    case CommandId::Play:
        m_view->OnPlay();
        // A checkable action has already flipped its own check; the flag decides.
        OnUpdatePlay();
        break;
    case CommandId::ResetScene:
        m_view->OnResetScene();
        break;
    case CommandId::StartClipping:
        m_view->OnStartClipping();
        break;
    case CommandId::NextScene:
        m_view->OnNextScene();
        break;
    case CommandId::Help:
        m_view->OnHelp();
        break;
    case CommandId::AppAbout:
        emit aboutRequested();
        break;
    case CommandId::AppExit:
        close();
        break;
    case CommandId::ViewToolbar:
    case CommandId::ViewStatusBar:
        Action(command)->trigger();
        break;
    case CommandId::EditCopy:
    case CommandId::EditCut:
    case CommandId::EditPaste:
    case CommandId::EditUndo:
    case CommandId::NextPane:
    case CommandId::PrevPane:
        // Nothing handles these; their keys are taken and do nothing.
        break;
    }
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
        const Polygon_2D* result = g_sceneList.size() == 6 ? g_sceneList[2].get() : nullptr;
        const std::size_t pieces =
            result != nullptr ? (result->m_vertices.empty() ? 0 : 1) + result->m_children.size() : 0;
        m_statePane->setText(
            QString::fromStdString(SceneStateText(g_sceneList.size(), m_view->IsPlaying() ? 1 : 0, pieces)));
        m_figuresPane->setText(SceneFiguresText());
    }
    m_figuresPane->setVisible(!m_figuresPane->text().isEmpty());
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
    if (g_sceneList.size() != 6)
        return {};
    if (m_measuredResult.lock() != g_sceneList[2]) {
        m_measuredResult = g_sceneList[2];
        const std::optional<ClipFigures> figures = MeasureClippedScene();
        m_sceneFigures = figures ? CheckedFiguresText(*figures, *m_view) : QString();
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
        setGeometry(where->availableGeometry());
    }
    showMaximized();
}

}  // namespace clipora
