#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "control/scene_controller.h"
#include "control/scene_host.h"

namespace clipora {

// The child window that fills the main window: renders the scene into a back buffer,
// copies what changed to the screen in one transfer, and hosts the scene controller.
class CChildView : public QWidget, public SceneHost {
    Q_OBJECT

public:
    // Seeds the random sequence from the time, or from `seed` when one is given, and
    // starts the animation timer.
    explicit CChildView(std::optional<std::uint32_t> seed = std::nullopt, QWidget* parent = nullptr);
    ~CChildView() override;  // empties the scene

    // The commands, however they are given (menu, accelerator, toolbar, help list).
    void OnPlay();
    void OnResetScene();
    void OnStartClipping();
    void OnNextScene();
    void OnHelp();

    bool IsPlaying() const { return m_bPlaying != 0; }

    // The help dialog belongs to the shell, which lives above the view; the view owns
    // it from here on and shows it on OnHelp.
    void SetHelpDialog(std::unique_ptr<QWidget> dialog);
    QWidget* HelpDialog() const;

    // SceneHost
    void StartAnimationTimer() override;
    void StopAnimationTimer() override;
    void RepaintNow() override;
    RECT GetViewRect() const override;
    void PauseMs(int ms) override;
    void ReportProblem(const std::string& line) override;

    // For tests and tools: whether ticks arrive, and the image the last frame was rendered into.
    bool IsAnimationTimerActive() const;
    const QImage& BackBufferImage() const;

signals:
    // Emitted whenever the animation flag may have changed, for check marks and buttons.
    void playingChanged(bool playing);
    // The one-line state of editing or the reason a command was refused; empty when
    // there is nothing to say.
    void statusLine(const QString& line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Runs a command; an invalid argument escaping it is reported and the program goes on.
    void RunCommand(const std::function<void()>& command);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The one view, reachable from the help dialog.
extern CChildView* g_pView;

}  // namespace clipora
