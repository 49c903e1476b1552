#include "view/child_view.h"

#include <QBasicTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>

#include <ctime>
#include <utility>

#include "scene/random_sequence.h"
#include "scene/scene_state.h"
#include "view/back_buffer.h"
#include "view/clip_step_overlay.h"
#include "view/fault_report.h"
#include "view/render_scene.h"

namespace clipora {

CChildView* g_pView = nullptr;

struct CChildView::Impl {
    explicit Impl(CChildView& view) : controller(view), guard(&view) {}

    SceneController controller;
    FaultGuard guard;
    BackBuffer backBuffer;
    QBasicTimer animationTimer;
    // Where the last frame drew polygons; the rest of the back buffer holds the background.
    QRect drawnExtent;
    // Held by QPointer so a dialog that a parent widget destroyed first is not deleted twice.
    QPointer<QWidget> helpDialog;
    std::uint32_t seed = 0;
    int scenes = 0;
};

CChildView::CChildView(std::optional<std::uint32_t> seed, QWidget* parent)
    : QWidget(parent), m_impl(std::make_unique<Impl>(*this))
{
    // Every paint covers all it is asked to from the back buffer, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The view holds the keyboard whenever nothing else asks for it, so a menu or the
    // toolbar that lets go hands it back here and not to the menu bar.
    setFocusPolicy(Qt::StrongFocus);
    g_pView = this;
    m_impl->seed = seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr));
    SeedRandom(m_impl->seed);
    if (const QScreen* s = screen()) {
        m_impl->backBuffer.Allocate(DevicePixelsOf(s->size(), s->devicePixelRatio()), s->devicePixelRatio());
    }
    StartAnimationTimer();
}

// The scene goes first, then the buffer, then the dialog that could still command it.
CChildView::~CChildView()
{
    m_impl->animationTimer.stop();
    ClearScene();
    m_impl->backBuffer.Release();
    delete m_impl->helpDialog.data();
    if (g_pView == this)
        g_pView = nullptr;
}

void CChildView::OnPlay()
{
    RunCommand([this] {
        const bool empty = g_sceneList.empty();
        m_impl->controller.TogglePlay();
        m_impl->scenes += empty && !g_sceneList.empty() ? 1 : 0;
    });
}

void CChildView::OnResetScene()
{
    RunCommand([this] {
        m_impl->controller.ResetScene();
        ++m_impl->scenes;
        RepaintNow();
    });
}

void CChildView::OnStartClipping()
{
    RunCommand([this] { m_impl->controller.StartClipping(); });
}

void CChildView::OnNextScene()
{
    RunCommand([this] { m_impl->controller.NextScene(); });
}

void CChildView::OnStepClipForward()
{
    RunCommand([this] { m_impl->controller.StepClipForward(); });
}

void CChildView::OnStepClipBack()
{
    RunCommand([this] { m_impl->controller.StepClipBack(); });
}

void CChildView::OnLeaveClipSteps()
{
    RunCommand([this] { m_impl->controller.LeaveClipSteps(); });
}

const ClipStepThrough* CChildView::ClipSteps() const { return m_impl->controller.ClipSteps(); }

std::uint32_t CChildView::Seed() const { return m_impl->seed; }

int CChildView::ScenesSinceSeed() const { return m_impl->scenes; }

int CChildView::AnimationStepsSinceReset() const { return m_impl->controller.AnimationStepsSinceReset(); }

void CChildView::OnHelp()
{
    QWidget* dialog = m_impl->helpDialog.data();
    if (dialog == nullptr)
        return;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void CChildView::SetHelpDialog(std::unique_ptr<QWidget> dialog)
{
    delete m_impl->helpDialog.data();
    m_impl->helpDialog = dialog.release();
}

bool CChildView::IsPausing() const { return m_impl->controller.Pausing(); }

QWidget* CChildView::HelpDialog() const { return m_impl->helpDialog.data(); }

void CChildView::StartAnimationTimer()
{
    // QBasicTimer::start restarts a running timer, as the controller expects.
    m_impl->animationTimer.start(ANIMATION_PERIOD_MS, Qt::PreciseTimer, this);
}

void CChildView::StopAnimationTimer() { m_impl->animationTimer.stop(); }

bool CChildView::IsAnimationTimerActive() const { return m_impl->animationTimer.isActive(); }

// Synchronous, as the controller asks: the frame is on the screen when it returns. Only where the last frame
// or this one draws can the window change, so only that is repainted; an empty scene repaints the whole
// client area with the background.
void CChildView::RepaintNow()
{
    if (const ClipStepThrough* steps = ClipSteps()) {
        repaint(m_impl->drawnExtent.united(ClipStepExtent(*steps)));
    } else if (g_sceneList.empty() && m_impl->drawnExtent.isEmpty()) {
        repaint();
    } else {
        repaint(m_impl->drawnExtent.united(SceneExtent()));
    }
}

RECT CChildView::GetViewRect() const { return RECT{0, 0, width(), height()}; }

// A precise single shot, so the five pauses add up to the same stillness as sleeping
// would, while input, paints and the help dialog go on.
void CChildView::PauseMs(int ms, std::function<void()> resume)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, this,
                       [this, resume = std::move(resume)] { m_impl->guard.RunTick(resume); });
}

const QImage& CChildView::BackBufferImage() const { return m_impl->backBuffer.Image(); }

// The whole scene is drawn every frame; the background is restored only where the last
// frame drew, and the window receives the rectangles it asked for.
void CChildView::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_impl->backBuffer.Cover(size(), ratio))
        m_impl->drawnExtent = QRect();
    QImage& buffer = m_impl->backBuffer.Image();
    const ClipStepThrough* steps = ClipSteps();
    // Under a step-through only the two inputs lie beneath its marks, whatever follows them.
    RenderFrame(buffer, m_impl->drawnExtent, steps != nullptr ? 2 : WHOLE_SCENE);
    if (steps != nullptr) {
        QPainter overlay(&buffer);
        DrawClipStep(overlay, *steps);
        m_impl->drawnExtent |= ClipStepExtent(*steps);
    }

    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& target : event->region()) {
        painter.drawImage(target, buffer,
                          QRectF(QPointF(target.topLeft()) * ratio, QSizeF(target.size()) * ratio));
    }
}

void CChildView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_impl->animationTimer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    m_impl->guard.RunTick([this] { m_impl->controller.Tick(ANIMATION_TIMER_ID); });
}

// A command given during a reunion pause runs when the pause is over, so the flag is
// reported when the command has run.
void CChildView::RunCommand(std::function<void()> command)
{
    m_impl->controller.Run([this, command = std::move(command)] {
        m_impl->guard.RunCommand(command);
        emit playingChanged(IsPlaying());
        emit commandDone();
    });
}

}  // namespace clipora
