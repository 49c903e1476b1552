#pragma once

#include <QObject>

class QLabel;
class QStatusBar;

namespace clipora {

// The CAP, NUM and SCRL panes of the status bar, lit while their lock is on. Caps and
// Num Lock are read from the keyboard's lights; Scroll Lock, which Qt reports only as a
// key, is followed through its key presses.
class KeyLockPanes : public QObject {
    Q_OBJECT

public:
    explicit KeyLockPanes(QStatusBar& statusBar);

    QLabel* CapsPane() const { return m_caps; }
    QLabel* NumPane() const { return m_num; }
    QLabel* ScrollPane() const { return m_scroll; }

    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_caps;
    QLabel* m_num;
    QLabel* m_scroll;
    bool m_scrollLock = false;
};

}  // namespace clipora
