#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace clipora {

class CMainFrame;

// For tests that drive the whole program from outside, under a virtual X server: when
// CLIPORA_STATE_FILE names a file, the window writes what it shows there after every
// change, one `key=value` line each, so that a test waits on the program's state rather
// than on the clock. The keys:
//   frames    frames the view has painted
//   playing   1 while the animation flag is set
//   pausing   1 while a reunion pause holds the scene still
//   pauses    reunion pauses begun
//   scenes    scenes made since the random sequence was seeded
//   state     the status bar's state pane; message, its message pane
//   view      the view's size, WxH
//   viewplace, statusplace
//             where the view and the status bar lie on the screen, WxH+X+Y in the screen's
//             own pixels at any scale factor, or "hidden"
//   probes    Tools keys (XF86Tools) the program has received: a test presses one after input
//             and waits for the count, to know the program has handled all of that input.
//             (A key the keyboard map has: one xdotool must map first can arrive unread.)
// The file is replaced whole each time, so a reader never sees half of it.
class StateReport : public QObject {
public:
    // Null when the environment names no file.
    static std::unique_ptr<StateReport> FromEnvironment(CMainFrame& frame);

    StateReport(CMainFrame& frame, QString path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One write after the event being handled, whatever else it changes.
    void Schedule();
    void Write();

    CMainFrame& m_frame;
    QString m_path;
    bool m_scheduled = false;
    bool m_wasPausing = false;
    int m_frames = 0;
    int m_pauses = 0;
    int m_probes = 0;
};

}  // namespace clipora
