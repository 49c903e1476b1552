#include "app/key_lock_panes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include "app/lock_indicators.h"

namespace clipora {

namespace {

QLabel* AddPane(QStatusBar& statusBar, const QString& text)
{
    auto* pane = new QLabel(text, &statusBar);
    pane->setObjectName(text);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    // Sized for its text once, so lighting a pane never moves the others.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
    pane->setEnabled(false);
    statusBar.addPermanentWidget(pane);
    return pane;
}

constexpr int REFRESH_PERIOD_MS = 500;

}  // namespace

KeyLockPanes::KeyLockPanes(QStatusBar& statusBar)
    : QObject(&statusBar),
      m_caps(AddPane(statusBar, QStringLiteral("CAP"))),
      m_num(AddPane(statusBar, QStringLiteral("NUM"))),
      m_scroll(AddPane(statusBar, QStringLiteral("SCRL")))
{
    qApp->installEventFilter(this);
    // The locks can also change while another program has the keyboard.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &KeyLockPanes::Refresh);
    timer->start(REFRESH_PERIOD_MS);
    Refresh();
}

void KeyLockPanes::Refresh()
{
    const LockIndicators locks = ReadLockIndicators().value_or(LockIndicators{});
    m_caps->setEnabled(locks.capsLock);
    m_num->setEnabled(locks.numLock);
    m_scroll->setEnabled(m_scrollLock);
}

bool KeyLockPanes::eventFilter(QObject* watched, QEvent* event)
{
    // A key press reaches the window first and then each widget it propagates to:
    // count it once, at the window, and never its auto-repeats.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_ScrollLock && !key->isAutoRepeat()) {
            m_scrollLock = !m_scrollLock;
        }
        Refresh();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace clipora
