#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "control/scene_controller.h"
#include "control/scene_editor.h"
#include "control/scene_host.h"
#include "control/view_transform.h"
#include "scene/scene_description.h"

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
    // Edit > Operation: the operation of the next clip, and of the clip on show.
    void OnChooseOperation(SceneOperation operation);
    // Step Through Clipping: enters the step-through or goes to its next step; the
    // previous step; back to the demo.
    void OnStepClipForward();
    void OnStepClipBack();
    // In the step-through: its first and last steps, and the next or the previous phase.
    void OnStepClipFirst();
    void OnStepClipLast();
    void OnStepClipNextPhase();
    void OnStepClipPreviousPhase();
    void OnLeaveClipSteps();
    // Plays the steps (entering the step-through first when it is not on), or stops the
    // play; step `index`; the pace of the play, in steps a second.
    void OnPlayClipSteps();
    void OnStopPlayingClipSteps();
    void OnGoToClipStep(std::size_t index);
    void SetClipStepPace(int stepsPerSecond);
    bool PlaysClipSteps() const;

    bool IsPlaying() const { return m_bPlaying != 0; }
    // Whether a reunion pause holds the scene still; commands given meanwhile wait.
    bool IsPausing() const;
    // The step-through in progress, or null.
    const ClipStepThrough* ClipSteps() const;
    // The scene on show, as the controller keeps it.
    const Scene& GetScene() const;
    // What reproduces the scene: the seed of the random sequence, the scenes made since
    // it was seeded, and the animation steps since the last one was made.
    std::uint32_t Seed() const;
    int ScenesSinceSeed() const;
    int AnimationStepsSinceReset() const;

    // Editing, only while the animation is stopped. Reset Scene, Draw Polygons and Open
    // Scene keep an edited scene they replace for Undo. Draw Polygons stops it and starts an
    // empty scene in which clicks place the red polygon's vertices and a double-click
    // closes it, then the blue one's. In any stopped scene a vertex can be dragged, a
    // double-click on an edge adds a vertex, and Delete removes the vertex under the
    // pointer. Each reports the editing state through statusLine.
    void OnDrawPolygons();
    void OnUndo();
    void OnRedo();
    // While drawing, a WKT polygon on the clipboard becomes the polygon being drawn.
    void OnPaste();
    // Delete Ring: the ring with a vertex or an edge under the pointer, while stopped.
    void OnDeleteRing();
    bool CanDeleteRing();
    void PasteText(const QString& text);
    bool IsDrawing();

    // The scene as a file keeps it, with the spins the polygons turn by when played (a
    // clipping stops them, an edit lets them turn again); nothing for an empty scene.
    std::optional<SceneDescription> SceneToKeep();
    // Replaces the scene by a kept one (checked already), read from `file`, and repaints.
    void OnOpenScene(const SceneDescription& scene, const QString& file);
    // The scene on show is now kept in `file`, unsaved edits none.
    void SceneSaved(const QString& file);
    // The file the scene on show was opened from or saved to; empty for none.
    QString SceneFile();
    // Whether the scene on show has edits not kept in a file. A scene made by Reset
    // Scene or opened has none until it is edited.
    bool HasUnsavedEdits();
    // Whether Undo or Redo would change the scene; they act only while stopped.
    bool CanUndo();
    bool CanRedo();
    // The current frame, rendered now: the back buffer's pixels of the client area, as a
    // picture of the scene, without the marks of a refused ring (the SVG has none either).
    QImage CurrentFrame();

    // How the scene shows in the view. A new scene (Reset Scene, the first Play, Draw
    // Polygons) shows at the default transform, as it is made for the view's pixels; an
    // opened scene too, fitted when it would not show whole; a resize that would cut the
    // polygons off keeps the scene point at the view's centre there. The View items answer
    // at once, even in a pause.
    const ViewTransform& Transform() const;
    // Fit shows both polygons whole; Zoom In and Zoom Out scale by a step about the
    // pointer when it is over the view, else about the view's centre.
    void OnFitView();
    void OnZoomIn();
    void OnZoomOut();
    // Whether the scene has a polygon to show, and whether the zoom has room to go on.
    bool CanFitView() const;
    bool CanZoomIn() const;
    bool CanZoomOut() const;

    // The help dialog belongs to the shell, which lives above the view; the view owns
    // it from here on and shows it on OnHelp.
    void SetHelpDialog(std::unique_ptr<QWidget> dialog);
    QWidget* HelpDialog() const;

    // SceneHost
    void StartAnimationTimer() override;
    void StopAnimationTimer() override;
    void RepaintNow() override;
    RECT GetViewRect() const override;
    void PauseMs(int ms, std::function<void()> resume) override;
    void StartStepTimer(int ms, std::function<void()> tick) override;
    void StopStepTimer() override;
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
    // Emitted after every command, for what shows the scene's state beside the view.
    void commandDone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Runs a command, after the reunion pause when one holds the scene; an invalid
    // argument escaping it is reported and the program goes on.
    void RunCommand(std::function<void()> command);
    // Runs an edit while stopped (after a reunion pause), then repaints, shows its status
    // line and the pointer.
    enum class EditWhen { Stopped, Always };
    void RunEdit(std::function<std::string()> edit, EditWhen when = EditWhen::Stopped);
    void UpdatePointer(QPointF at);
    // Queues `input` to be handled after the reunion pause when it edits the scene and a
    // pause holds; whether it did.
    bool WaitsForPause(QMouseEvent* input);
    // Shows the scene through `transform` from the next frame on.
    void SetTransform(const ViewTransform& transform);
    void ZoomAbout(QPointF at, double factor);
    // Where Zoom In and Zoom Out hold still: the pointer over the view, else its centre.
    QPointF ZoomCentre() const;
    // Fits the view to the polygons when they would not show whole, or show too small.
    void FitWhenHidden();
    // The pointer is over the view at `at`.
    void NotePointer(QPointF at);
    // What a click at the view point would act on, within `reach` pixels.
    EditTarget TargetAt(QPointF viewPoint, double reach) const;
    // Renders the frame on show into the back buffer (covering the view first), the
    // step-through's marks included, and the refused ring's unless left out.
    enum class RefusalMarks { Drawn, Left };
    QImage& RenderCurrentFrame(RefusalMarks marks = RefusalMarks::Drawn);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The one view, reachable from the help dialog.
extern CChildView* g_pView;

}  // namespace clipora
