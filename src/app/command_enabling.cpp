/*
 * Decides from the present state of the view and its scene whether a command has something to act
 * on. It keeps no state of its own, so an answer holds only until the scene or the view changes.
 */
#include "app/command_enabling.h"

#include "app/recent_scenes.h"
#include "control/input_polygons.h"
#include "view/child_view.h"

namespace clipora {

namespace {

// Both inputs closed. Whether they are simple is not asked here, after every command:
// a polygon that is not shows dashed, and Start Clipping says why it refuses it.
bool InputsClosed(const Scene& scene)
{
    for (std::size_t i = 0; i < 2; ++i) {
        if (OpenInputProblem(scene.Input(i), i))
            return false;
    }
    return true;
}

}  // namespace

bool CommandCanAct(CommandId command, CChildView& view)
{
    // Null while no step-through is shown; the stepping cases and NextScene below branch on that.
    const ClipStepThrough* steps = view.ClipSteps();
    const Scene& scene = view.GetScene();
    switch (command) {
    case CommandId::Play:
        return !view.IsDrawing();
    case CommandId::FileSave:
    case CommandId::FileSaveAs:
        return !scene.Empty() && !view.IsDrawing();
    case CommandId::FileRecent:
        return !RecentScenes().isEmpty();
    case CommandId::StartClipping:
        return scene.Stage() == SceneStage::Inputs && InputsClosed(scene);
    case CommandId::NextScene:
        return !view.IsPlaying() && steps == nullptr && !scene.Empty();
    case CommandId::StepClipForward:
        // During a step-through it can advance until the last step; outside one it would start a
        // new step-through, which needs a scene with closed inputs.
        return steps != nullptr ? !steps->AtLast() : !scene.Empty() && InputsClosed(scene);
    case CommandId::StepClipBack:
        return steps != nullptr && steps->index > 0;
    case CommandId::EditUndo:
        return view.CanUndo();
    case CommandId::EditRedo:
        return view.CanRedo();
    case CommandId::EditDeleteRing:
        return view.CanDeleteRing();
    case CommandId::ViewFit:
        return view.CanFitView();
    case CommandId::ViewZoomIn:
        return view.CanZoomIn();
    case CommandId::ViewZoomOut:
        return view.CanZoomOut();
    default:
        // Commands without a case are never greyed.
        return true;
    }
}

}  // namespace clipora
