#pragma once

#include <QApplication>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

#include "app/main_frame.h"
#include "view/child_view.h"

namespace clipora {

inline constexpr std::uint32_t TEST_SEED = 20240501U;

// No test reads or writes the user's settings: each test program keeps its own in a
// folder of its own, set before the application starts and removed when it ends.
class TemporarySettings {
public:
    TemporarySettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }

private:
    QTemporaryDir m_folder;
};
inline const TemporarySettings TEMPORARY_SETTINGS;

// A shown, active main window with a seeded view.
inline std::unique_ptr<CMainFrame> ShowFrame()
{
    auto frame = std::make_unique<CMainFrame>(TEST_SEED);
    frame->resize(900, 700);
    frame->show();
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame.get())) {
        qWarning("main window did not become active");
    }
    return frame;
}

// Runs `answer` on the next modal dialog of type T, from within the event loop that the
// dialog runs, once it shows: the command that opens it returns when it is answered. The
// watch ends with the answer; a test that expects no dialog deletes it.
template <class T>
QPointer<QTimer> AnswerNextDialog(std::function<void(T&)> answer)
{
    auto* watch = new QTimer(qApp);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, answer = std::move(answer)] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        watch->stop();
        watch->deleteLater();
        answer(*dialog);
    });
    watch->start();
    return watch;
}

// A key pressed and released the way the platform delivers it: to the active window,
// through the shortcut map, then to the focus widget.
inline void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.window()->windowHandle(), key, modifiers);
}

// What a command can change in the scene: its polygons, their angles, the flag.
struct SceneSnapshot {
    std::vector<const Polygon_2D*> polygons;
    std::vector<double> angles;
    bool playing = false;
    // Addresses come back after a release, so a new scene is told by its old
    // polygons having gone.
    std::vector<std::weak_ptr<const Polygon_2D>> held;

    bool operator==(const SceneSnapshot& other) const
    {
        return polygons == other.polygons && angles == other.angles && playing == other.playing;
    }

    bool AllReleased() const
    {
        for (const auto& polygon : held) {
            if (!polygon.expired()) {
                return false;
            }
        }
        return !held.empty();
    }
};

// The scene of the window made last.
inline const Scene& TheScene() { return g_pView->GetScene(); }

inline SceneSnapshot TakeSnapshot()
{
    SceneSnapshot snapshot;
    if (g_pView == nullptr)
        return snapshot;
    for (const auto& polygon : DrawingOrder(TheScene())) {
        snapshot.polygons.push_back(polygon.get());
        snapshot.angles.push_back(polygon->m_angle);
        snapshot.held.push_back(polygon);
    }
    snapshot.playing = g_pView != nullptr && g_pView->IsPlaying();
    return snapshot;
}

// Builds a scene and stops the animation, so that only commands change it.
inline void BuildStoppedScene(CMainFrame& frame)
{
    CChildView& view = *frame.View();
    view.OnPlay();  // the empty scene is built and the flag stays set
    view.OnPlay();  // stops
}

}  // namespace clipora
