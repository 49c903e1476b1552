#include "app/command_enabling.h"

#include "app/recent_scenes.h"
#include "control/input_polygons.h"
#include "scene/scene_state.h"
#include "view/child_view.h"

namespace clipora {

namespace {

// Both inputs closed. Whether they are simple is not asked here, after every command:
// a polygon that is not shows dashed, and Start Clipping says why it refuses it.
bool InputsClosed()
{
    for (std::size_t i = 0; i < 2; ++i) {
        if (OpenInputProblem(*g_sceneList[i], i))
            return false;
    }
    return true;
}

}  // namespace

bool CommandCanAct(CommandId command, CChildView& view)
{
    const ClipStepThrough* steps = view.ClipSteps();
    const std::size_t entries = g_sceneList.size();
    switch (command) {
    case CommandId::Play:
        return !view.IsDrawing();
    case CommandId::FileSave:
    case CommandId::FileSaveAs:
        return entries >= 2 && !view.IsDrawing();
    case CommandId::FileRecent:
        return !RecentScenes().isEmpty();
    case CommandId::StartClipping:
        return entries == 2 && InputsClosed();
    case CommandId::NextScene:
        return !view.IsPlaying() && steps == nullptr && entries > 0;
    case CommandId::StepClipForward:
        return steps != nullptr ? !steps->AtLast() : (entries == 2 || entries == 6) && InputsClosed();
    case CommandId::StepClipBack:
        return steps != nullptr && steps->index > 0;
    case CommandId::EditUndo:
        return view.CanUndo();
    case CommandId::EditRedo:
        return view.CanRedo();
    case CommandId::ViewFit:
        return view.CanFitView();
    case CommandId::ViewZoomIn:
        return view.CanZoomIn();
    case CommandId::ViewZoomOut:
        return view.CanZoomOut();
    default:
        return true;
    }
}

}  // namespace clipora
