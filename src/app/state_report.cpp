#include "app/state_report.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/main_frame.h"
#include "view/child_view.h"

namespace clipora {

namespace {

// Where a widget lies on the screen in the screen's own pixels, as the X server counts
// them at any scale factor: WxH+X+Y, or "hidden".
std::string ScreenPlace(const QWidget& widget)
{
    if (!widget.isVisible())
        return "hidden";
    const qreal ratio = widget.devicePixelRatioF();
    const QRectF logical(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    const QRect place(QPointF(logical.topLeft() * ratio).toPoint(), QSizeF(logical.size() * ratio).toSize());
    return std::to_string(place.width()) + 'x' + std::to_string(place.height()) + '+' +
           std::to_string(place.x()) + '+' + std::to_string(place.y());
}

}  // namespace

std::unique_ptr<StateReport> StateReport::FromEnvironment(CMainFrame& frame)
{
    const QString path = qEnvironmentVariable("CLIPORA_STATE_FILE");
    if (path.isEmpty())
        return nullptr;
    return std::make_unique<StateReport>(frame, path);
}

StateReport::StateReport(CMainFrame& frame, QString path) : m_frame(frame), m_path(std::move(path))
{
    // The view's paints and ticks (a tick can begin a pause without painting), and every
    // key reaching any of the program's windows.
    CChildView* view = m_frame.View();
    view->installEventFilter(this);
    qApp->installEventFilter(this);
    // Commands that change no pixel of the view still change the flag and the panes.
    connect(view, &CChildView::commandDone, this, [this] { Schedule(); });
    connect(view, &CChildView::playingChanged, this, [this] { Schedule(); });
    connect(view, &CChildView::statusLine, this, [this] { Schedule(); });
    Schedule();
}

bool StateReport::eventFilter(QObject* watched, QEvent* event)
{
    const bool onView = watched == m_frame.View();
    if (onView && event->type() == QEvent::Paint)
        ++m_frames;
    // A key reaches the window first and then the widget with the focus: counted once, at the window.
    const bool probe = event->type() == QEvent::KeyRelease && qobject_cast<QWindow*>(watched) != nullptr &&
                       static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tools;
    if (probe)
        ++m_probes;
    if (probe || (onView && (event->type() == QEvent::Paint || event->type() == QEvent::Timer ||
                             event->type() == QEvent::Resize)))
        Schedule();
    return false;
}

void StateReport::Schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    // Queued, so the event that asked for it, and the paint it makes, are done first.
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        Write();
    });
}

void StateReport::Write()
{
    const CChildView& view = *m_frame.View();
    const bool pausing = view.IsPausing();
    if (pausing && !m_wasPausing)
        ++m_pauses;
    m_wasPausing = pausing;

    const QString next = m_path + QStringLiteral(".new");
    {
        std::ofstream out(next.toStdString(), std::ios::trunc);
        out << "frames=" << m_frames << '\n'
            << "playing=" << (view.IsPlaying() ? 1 : 0) << '\n'
            << "pausing=" << (pausing ? 1 : 0) << '\n'
            << "pauses=" << m_pauses << '\n'
            << "scenes=" << view.ScenesSinceSeed() << '\n'
            << "state=" << m_frame.StatePane()->text().toStdString() << '\n'
            << "operation=" << m_frame.OperationPane()->text().toStdString() << '\n'
            << "message=" << m_frame.MessagePane()->text().toStdString() << '\n'
            << "view=" << view.width() << 'x' << view.height() << '\n'
            << "viewplace=" << ScreenPlace(view) << '\n'
            << "statusplace=" << ScreenPlace(*m_frame.statusBar()) << '\n'
            << "scale=" << view.Transform().scale << '\n'
            << "probes=" << m_probes << '\n';
    }
    std::rename(next.toLocal8Bit().constData(), m_path.toLocal8Bit().constData());
}

}  // namespace clipora
