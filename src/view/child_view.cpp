#include "view/child_view.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>

#include <cmath>
#include <ctime>
#include <limits>
#include <utility>

#include "control/input_polygons.h"
#include "control/inputs_box.h"
#include "control/scene_editor.h"
#include "control/wkt_ring.h"
#include "scene/random_sequence.h"
#include "view/back_buffer.h"
#include "view/clip_step_overlay.h"
#include "view/fault_report.h"
#include "view/refused_edges_overlay.h"
#include "view/render_scene.h"
#include "view/view_points.h"

namespace clipora {

CChildView* g_pView = nullptr;

struct CChildView::Impl {
    explicit Impl(CChildView& view) : controller(view), editor(controller.EditScene()), guard(&view) {}

    SceneController controller;
    SceneEditor editor;
    // Where the pointer was last seen over the view: Delete acts on the vertex there.
    QPointF pointer;
    bool pointerOver = false;
    ViewTransform transform;
    // Where the middle button's drag was last seen, while it pans.
    std::optional<QPointF> panFrom;
    // A fit asked for before the view had a size of its own, done once it has one.
    bool fitWhenShown = false;
    // Whether the command being run was refused with a reason for the status bar.
    bool problemReported = false;
    FaultGuard guard;
    BackBuffer backBuffer;
    QBasicTimer animationTimer;
    QTimer stepTimer;
    std::function<void()> stepTick;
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
    // Moves without a button pressed set the pointer to what a click would do.
    setMouseTracking(true);
    g_pView = this;
    m_impl->seed = seed ? *seed : static_cast<std::uint32_t>(std::time(nullptr));
    SeedRandom(m_impl->seed);
    if (const QScreen* s = screen()) {
        m_impl->backBuffer.Allocate(DevicePixelsOf(s->size(), s->devicePixelRatio()), s->devicePixelRatio());
    }
    StartAnimationTimer();
    m_impl->stepTimer.setTimerType(Qt::PreciseTimer);
    // A step shown by the play is a command's outcome for what follows the step beside the view.
    connect(&m_impl->stepTimer, &QTimer::timeout, this, [this] {
        const std::function<void()> tick = m_impl->stepTick;  // a tick may start the timer anew
        m_impl->guard.RunTick(tick);
        emit commandDone();
    });
}

// The scene goes first, then the buffer, then the dialog that could still command it.
CChildView::~CChildView()
{
    m_impl->animationTimer.stop();
    m_impl->stepTimer.stop();
    m_impl->controller.EditScene().Clear();
    m_impl->backBuffer.Release();
    delete m_impl->helpDialog.data();
    if (g_pView == this)
        g_pView = nullptr;
}

void CChildView::OnPlay()
{
    RunCommand([this] {
        const bool empty = GetScene().Empty();
        if (empty)
            m_impl->transform = ViewTransform();
        m_impl->controller.TogglePlay();
        if (empty && !GetScene().Empty()) {
            ++m_impl->scenes;
            FitWhenHidden();
            RepaintNow();
        }
    });
}

void CChildView::OnResetScene()
{
    RunCommand([this] {
        m_impl->editor.KeepForUndo();
        m_impl->transform = ViewTransform();
        m_impl->controller.ResetScene();
        ++m_impl->scenes;
        // Made for a view of ordinary size: only a smaller one is fitted to it.
        FitWhenHidden();
        RepaintNow();
    });
}

void CChildView::OnStartClipping()
{
    RunCommand([this] {
        // The spins are noted before the clipping stops the polygons, for an edit to restore.
        m_impl->editor.Bind();
        m_impl->controller.StartClipping();
    });
}

void CChildView::OnChooseOperation(SceneOperation operation)
{
    RunCommand([this, operation] {
        // As for Start Clipping, which a choice made in the step-through runs.
        m_impl->editor.Bind();
        m_impl->controller.ChooseOperation(operation);
    });
}

void CChildView::OnDrawPolygons()
{
    RunCommand([this] {
        m_impl->controller.LeaveClipStepsToEdit();
        m_bPlaying = 0;
        m_impl->editor.KeepForUndo();
        m_impl->transform = ViewTransform();
        m_impl->editor.StartDrawing(GetViewRect());
        RepaintNow();
    });
    UpdatePointer(m_impl->pointer);
}

void CChildView::OnUndo()
{
    RunEdit([this] { return m_impl->editor.Undo(); });
}

void CChildView::OnRedo()
{
    RunEdit([this] { return m_impl->editor.Redo(); });
}

void CChildView::OnPaste()
{
    if (const QClipboard* clipboard = QGuiApplication::clipboard())
        PasteText(clipboard->text());
}

void CChildView::PasteText(const QString& text)
{
    RunEdit([this, text]() -> std::string {
        if (!m_impl->editor.Drawing())
            return {};
        const WktReading reading = ReadWktRing(text.toStdString());
        if (!reading.problem.empty())
            return "Paste refused: " + reading.problem;
        const std::string line = m_impl->editor.PasteRing(reading.ring, reading.more);
        FitWhenHidden();
        return line;
    });
}

bool CChildView::IsDrawing() { return m_impl->editor.Drawing(); }

std::optional<SceneDescription> CChildView::SceneToKeep()
{
    std::optional<SceneDescription> scene = DescribeScene(GetScene());
    if (scene && m_impl->editor.CanEdit()) {
        for (std::size_t i = 0; i < scene->polygons.size(); ++i)
            scene->polygons[i].spin = m_impl->editor.Spin(i);
    }
    return scene;
}

void CChildView::OnOpenScene(const SceneDescription& scene, const QString& file)
{
    // By value: during a reunion pause the command runs later.
    RunCommand([this, scene, file] {
        m_impl->editor.KeepForUndo();
        m_impl->transform = ViewTransform();
        m_impl->controller.OpenScene(scene);
        FitWhenHidden();
        RepaintNow();
        m_impl->editor.MarkKept(file.toStdString());
    });
}

void CChildView::SceneSaved(const QString& file)
{
    m_impl->editor.MarkKept(file.toStdString());
    emit commandDone();
}

QString CChildView::SceneFile() { return QString::fromStdString(m_impl->editor.File()); }

bool CChildView::HasUnsavedEdits() { return m_impl->editor.Unsaved(); }

bool CChildView::CanUndo() { return !IsPlaying() && m_impl->editor.CanUndo(); }

bool CChildView::CanRedo() { return !IsPlaying() && m_impl->editor.CanRedo(); }

QImage CChildView::CurrentFrame()
{
    const qreal ratio = devicePixelRatioF();
    QImage frame =
        RenderCurrentFrame(RefusalMarks::Left).copy(QRect(QPoint(0, 0), DevicePixelsOf(size(), ratio)));
    frame.setDevicePixelRatio(ratio);
    // The back buffer goes on holding what the window shows, marks and all.
    if (!m_impl->editor.RefusedEdges().empty())
        RenderCurrentFrame();
    return frame;
}

const ViewTransform& CChildView::Transform() const { return m_impl->transform; }

void CChildView::OnFitView()
{
    if (const std::optional<SceneBox> box = InputsBox(GetScene()))
        SetTransform(Fitting(*box, GetViewRect()));
}

void CChildView::OnZoomIn() { ZoomAbout(ZoomCentre(), ZOOM_STEP); }

void CChildView::OnZoomOut() { ZoomAbout(ZoomCentre(), 1.0 / ZOOM_STEP); }

bool CChildView::CanFitView() const { return InputsHaveVertices(GetScene()); }

bool CChildView::CanZoomIn() const { return CanFitView() && CanZoom(m_impl->transform, ZOOM_STEP); }

bool CChildView::CanZoomOut() const { return CanFitView() && CanZoom(m_impl->transform, 1.0 / ZOOM_STEP); }

void CChildView::SetTransform(const ViewTransform& transform)
{
    if (transform == m_impl->transform)
        return;
    m_impl->transform = transform;
    // Where the last frame drew is restored by the next one; the whole view is shown anew.
    update();
    emit commandDone();
}

void CChildView::ZoomAbout(QPointF at, double factor)
{
    if (CanFitView())
        SetTransform(ZoomedAbout(m_impl->transform, Vector_2D(at.x(), at.y()), factor));
}

QPointF CChildView::ZoomCentre() const
{
    if (m_impl->pointerOver && rect().contains(m_impl->pointer.toPoint()))
        return m_impl->pointer;
    return QPointF(width() / 2.0, height() / 2.0);
}

void CChildView::FitWhenHidden()
{
    m_impl->fitWhenShown = !isVisible();
    if (m_impl->fitWhenShown)
        return;
    if (const std::optional<SceneBox> box = InputsBox(GetScene()))
        m_impl->transform = ShowingWhole(m_impl->transform, *box, GetViewRect());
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

void CChildView::OnStepClipFirst()
{
    RunCommand([this] { m_impl->controller.GoToClipStep(0); });
}

void CChildView::OnStepClipLast()
{
    RunCommand([this] { m_impl->controller.GoToClipStep(std::numeric_limits<std::size_t>::max()); });
}

void CChildView::OnStepClipNextPhase()
{
    RunCommand([this] { m_impl->controller.StepClipToNextPhase(); });
}

void CChildView::OnStepClipPreviousPhase()
{
    RunCommand([this] { m_impl->controller.StepClipToPreviousPhase(); });
}

void CChildView::OnLeaveClipSteps()
{
    RunCommand([this] { m_impl->controller.LeaveClipSteps(); });
}

void CChildView::OnPlayClipSteps()
{
    RunCommand([this] { m_impl->controller.PlayClipSteps(); });
}

void CChildView::OnStopPlayingClipSteps()
{
    RunCommand([this] { m_impl->controller.StopPlayingClipSteps(); });
}

void CChildView::OnGoToClipStep(std::size_t index)
{
    RunCommand([this, index] { m_impl->controller.GoToClipStep(index); });
}

void CChildView::SetClipStepPace(int stepsPerSecond) { m_impl->controller.SetClipStepPace(stepsPerSecond); }

bool CChildView::PlaysClipSteps() const { return m_impl->controller.PlaysClipSteps(); }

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

const Scene& CChildView::GetScene() const { return m_impl->controller.GetScene(); }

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
        repaint(m_impl->drawnExtent.united(ClipStepExtent(*steps, m_impl->transform)));
    } else if (GetScene().Empty() && m_impl->drawnExtent.isEmpty()) {
        repaint();
    } else {
        repaint(m_impl->drawnExtent.united(SceneExtent(GetScene(), WHOLE_SCENE, m_impl->transform))
                    .united(RefusedEdgesExtent(m_impl->editor.RefusedEdges(), m_impl->transform)));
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

void CChildView::StartStepTimer(int ms, std::function<void()> tick)
{
    m_impl->stepTick = std::move(tick);
    m_impl->stepTimer.start(ms);
}

void CChildView::StopStepTimer() { m_impl->stepTimer.stop(); }

void CChildView::ReportProblem(const std::string& line)
{
    m_impl->problemReported = true;
    emit statusLine(QString::fromStdString(line));
}

const QImage& CChildView::BackBufferImage() const { return m_impl->backBuffer.Image(); }

// The whole scene is drawn every frame; the background is restored only where the last
// frame drew, and the window receives the rectangles it asked for.
void CChildView::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    const QImage& buffer = RenderCurrentFrame();

    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& target : event->region()) {
        painter.drawImage(target, buffer,
                          QRectF(QPointF(target.topLeft()) * ratio, QSizeF(target.size()) * ratio));
    }
}

QImage& CChildView::RenderCurrentFrame(RefusalMarks marks)
{
    // A buffer grown or made anew holds no earlier frame to restore.
    if (m_impl->backBuffer.Cover(size(), devicePixelRatioF()))
        m_impl->drawnExtent = QRect();
    QImage& buffer = m_impl->backBuffer.Image();
    const QRect buffered = QRectF(QPointF(0.0, 0.0), buffer.deviceIndependentSize()).toAlignedRect();
    const ClipStepThrough* steps = ClipSteps();
    // Under a step-through only the two inputs lie beneath its marks, whatever follows them.
    RenderFrame(buffer, m_impl->drawnExtent, GetScene(), steps != nullptr ? STEP_THROUGH_INPUTS : WHOLE_SCENE,
                m_impl->transform);
    if (steps != nullptr) {
        QPainter overlay(&buffer);
        DrawClipStep(overlay, *steps, m_impl->transform);
        m_impl->drawnExtent |= ClipStepExtent(*steps, m_impl->transform);
    }
    if (const std::vector<RefusedEdge>& refused = m_impl->editor.RefusedEdges();
        marks == RefusalMarks::Drawn && !refused.empty()) {
        QPainter overlay(&buffer);
        DrawRefusedEdges(overlay, refused, m_impl->transform);
        m_impl->drawnExtent |= RefusedEdgesExtent(refused, m_impl->transform);
    }
    // Nothing lands outside the buffer; a far polygon's extent, kept whole, would have
    // the next frame clear millions of pixels that are not there.
    m_impl->drawnExtent &= buffered;
    return buffer;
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
        // A command ends a drag first, keeping its shape, unless the shape is not simple:
        // then the command sees it as it shows (Start Clipping refuses it) and the release
        // refuses it.
        if (m_impl->editor.Dragging() && !m_impl->editor.DragProblem())
            m_impl->editor.EndDrag();
        m_impl->problemReported = false;
        const std::optional<SceneDescription> before = DescribeScene(GetScene());
        const SceneStage stage = GetScene().Stage();
        m_impl->guard.RunCommand(command);
        // The marks of a refused ring go once the scene moves or changes.
        if (!m_impl->editor.RefusedEdges().empty() &&
            (IsPlaying() || ClipSteps() != nullptr || GetScene().Stage() != stage ||
             DescribeScene(GetScene()) != before)) {
            m_impl->editor.ForgetRefusal();
            RepaintNow();
        }
        // Start Clipping or Step Through Clipping refused the shape being dragged.
        if (m_impl->problemReported && m_impl->editor.Dragging() && m_impl->editor.MarkDragFault())
            RepaintNow();
        // A refusal stays on show; otherwise the line tells the state of the scene now.
        if (!m_impl->problemReported)
            emit statusLine(QString::fromStdString(m_impl->editor.StatusLine()));
        emit playingChanged(IsPlaying());
        emit commandDone();
    });
}

// An edit waits for a reunion pause like a command: it may drop the clip whose pieces the
// pause is about to move on.
void CChildView::RunEdit(std::function<std::string()> edit, EditWhen when)
{
    m_impl->controller.Run([this, edit = std::move(edit), when] {
        if (IsPlaying() && when == EditWhen::Stopped)
            return;
        m_impl->guard.RunCommand([this, &edit] {
            const std::optional<SceneDescription> before = DescribeScene(GetScene());
            const SceneStage stage = GetScene().Stage();
            const std::string line = edit();
            // Steps of polygons that changed would no longer describe the scene on show.
            if (DescribeScene(GetScene()) != before || GetScene().Stage() != stage)
                m_impl->controller.LeaveClipStepsToEdit();
            RepaintNow();
            emit statusLine(QString::fromStdString(line));
            emit commandDone();
        });
        UpdatePointer(m_impl->pointer);
    });
}

namespace {

// How near the pointer must come to a vertex or an edge to take it, in pixels.
constexpr double VERTEX_REACH = 6.0;
constexpr double EDGE_REACH = 4.0;

}  // namespace

void CChildView::UpdatePointer(QPointF at)
{
    m_impl->pointer = at;
    if (IsPlaying()) {
        unsetCursor();
    } else if (m_impl->editor.Dragging()) {
        setCursor(Qt::ClosedHandCursor);
    } else if (m_impl->editor.Drawing()) {
        setCursor(Qt::CrossCursor);  // a click places a vertex
    } else {
        switch (TargetAt(at, VERTEX_REACH).kind) {
        case EditTarget::Kind::Vertex:
            setCursor(Qt::OpenHandCursor);  // drag it, or Delete removes it
            break;
        case EditTarget::Kind::Edge:
            // The reach for adding is narrower than for grabbing.
            if (TargetAt(at, EDGE_REACH).kind == EditTarget::Kind::Edge)
                setCursor(Qt::PointingHandCursor);  // a double-click adds a vertex
            else
                unsetCursor();
            break;
        case EditTarget::Kind::None:
            unsetCursor();
            break;
        }
    }
}

// Mouse input that edits the scene waits through a reunion pause with the commands given
// meanwhile, and is handled in its turn as if it came then: clicks after Draw Polygons place
// its vertices even when both came during the pause. Every move waits too, as it may drag
// what a waiting press grabs; the middle button's pan acts at once, as the View items do.
bool CChildView::WaitsForPause(QMouseEvent* input)
{
    const bool edits =
        input->type() == QEvent::MouseMove ? !m_impl->panFrom.has_value() : input->button() == Qt::LeftButton;
    if (!edits || !m_impl->controller.Pausing())
        return false;
    std::shared_ptr<QEvent> later(input->clone());
    m_impl->controller.Run([this, later] { event(later.get()); });
    return true;
}

void CChildView::mousePressEvent(QMouseEvent* event)
{
    if (WaitsForPause(event))
        return;
    NotePointer(event->position());
    if (event->button() == Qt::MiddleButton) {
        m_impl->panFrom = event->position();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() != Qt::LeftButton || IsPlaying()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Vector_2D at = ToScenePoint(m_impl->transform, event->position());
    if (m_impl->editor.Drawing()) {
        const double merge = VERTEX_REACH / m_impl->transform.scale;
        RunEdit([this, at, merge] { return m_impl->editor.Place(at, merge); });
        return;
    }
    const EditTarget target = TargetAt(event->position(), VERTEX_REACH);
    m_impl->editor.Grab(target);
    UpdatePointer(event->position());
}

void CChildView::mouseMoveEvent(QMouseEvent* event)
{
    if (WaitsForPause(event))
        return;
    NotePointer(event->position());
    if (m_impl->panFrom) {
        const QPointF moved = event->position() - *m_impl->panFrom;
        m_impl->panFrom = event->position();
        SetTransform(PannedBy(m_impl->transform, Vector_2D(moved.x(), moved.y())));
        return;
    }
    if (m_impl->editor.Dragging() && !IsPlaying()) {
        const Vector_2D at = ToScenePoint(m_impl->transform, event->position());
        RunEdit([this, at] { return m_impl->editor.DragTo(at); });
        return;
    }
    UpdatePointer(event->position());
}

void CChildView::mouseReleaseEvent(QMouseEvent* event)
{
    if (WaitsForPause(event))
        return;
    NotePointer(event->position());
    if (event->button() == Qt::MiddleButton && m_impl->panFrom) {
        m_impl->panFrom.reset();
        UpdatePointer(event->position());
        return;
    }
    if (event->button() != Qt::LeftButton || !m_impl->editor.Dragging()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Even once Play has started: the shape shown is kept or refused.
    RunEdit([this] { return m_impl->editor.EndDrag(); }, EditWhen::Always);
}

void CChildView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (WaitsForPause(event))
        return;
    NotePointer(event->position());
    if (event->button() != Qt::LeftButton || IsPlaying()) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    if (m_impl->editor.Drawing()) {
        // The double-click's presses have placed the closing point already, the second
        // merged into the first. With Shift the polygon goes on with a further ring.
        const bool anotherRing = event->modifiers().testFlag(Qt::ShiftModifier);
        RunEdit([this, anotherRing] { return m_impl->editor.CloseDrawn(anotherRing); });
        return;
    }
    // On a vertex a double-click adds nothing: the edges there would take a twin of it.
    if (TargetAt(event->position(), VERTEX_REACH).kind == EditTarget::Kind::Vertex)
        return;
    const EditTarget target = TargetAt(event->position(), EDGE_REACH);
    if (target.kind == EditTarget::Kind::Edge)
        RunEdit([this, target] { return m_impl->editor.Insert(target); });
}

bool CChildView::CanDeleteRing()
{
    return !IsPlaying() && m_impl->editor.CanEdit() && !m_impl->editor.Drawing();
}

void CChildView::OnDeleteRing()
{
    if (!CanDeleteRing())
        return;
    // Looked up in the edit's turn, as Delete looks up its vertex.
    RunEdit([this] {
        EditTarget target = TargetAt(m_impl->pointer, VERTEX_REACH);
        if (target.kind == EditTarget::Kind::None)
            return std::string("Delete Ring: no ring under the pointer");
        return m_impl->editor.DeleteRing(target);
    });
}

void CChildView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete || event->modifiers() != Qt::NoModifier || IsPlaying()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (TargetAt(m_impl->pointer, VERTEX_REACH).kind != EditTarget::Kind::Vertex)
        return;
    // Looked up again in the edit's turn: a command waiting ahead of it may change the scene.
    RunEdit([this] { return m_impl->editor.Delete(TargetAt(m_impl->pointer, VERTEX_REACH)); });
}

void CChildView::wheelEvent(QWheelEvent* event)
{
    NotePointer(event->position());
    const int notches = event->angleDelta().y();
    if (notches == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    ZoomAbout(event->position(), std::pow(ZOOM_STEP, notches / 120.0));
}

void CChildView::resizeEvent(QResizeEvent* event)
{
    if (m_impl->fitWhenShown) {
        FitWhenHidden();
        QWidget::resizeEvent(event);
        return;
    }
    // Polygons that still show whole stay where they are, so that nothing moves under the
    // pointer when the panel opens beside them; those the new size would cut off keep the
    // view's centre instead. A resize repaints the whole view anyway, and leaves every
    // command as able as it was.
    const QSize before = event->oldSize();
    const RECT after{0, 0, width(), height()};
    const std::optional<SceneBox> box = InputsBox(GetScene());
    if (before.isValid() && box && !ShowsWhole(m_impl->transform, *box, after))
        m_impl->transform = Recentred(m_impl->transform, RECT{0, 0, before.width(), before.height()}, after);
    QWidget::resizeEvent(event);
}

void CChildView::showEvent(QShowEvent* event)
{
    if (m_impl->fitWhenShown)
        FitWhenHidden();
    QWidget::showEvent(event);
}

void CChildView::leaveEvent(QEvent* event)
{
    m_impl->pointerOver = false;
    QWidget::leaveEvent(event);
}

void CChildView::NotePointer(QPointF at)
{
    m_impl->pointer = at;
    m_impl->pointerOver = true;
}

// The editor works in scene coordinates; the reach is the pointer's, in pixels, at every zoom.
EditTarget CChildView::TargetAt(QPointF viewPoint, double reach) const
{
    return m_impl->editor.TargetAt(ToScenePoint(m_impl->transform, viewPoint),
                                   reach / m_impl->transform.scale);
}

}  // namespace clipora
