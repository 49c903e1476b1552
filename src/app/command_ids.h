/*
 * Gives each command a distinct, fixed number by which key bindings and enabling rules refer to
 * it. The values are written out, so adding or reordering entries leaves the others unchanged.
 */
#pragma once

namespace clipora {

// The commands of the menu, the accelerators and the toolbar, by their resource ids.
enum class CommandId : int {
    Play = 32773,
    ResetScene = 32774,
    StartClipping = 32775,
    NextScene = 32779,
    ExportPicture = 32780,
    DrawPolygons = 32781,
    StepClipForward = 32782,
    StepClipBack = 32783,
    LeaveClipSteps = 32784,
    ViewExplanation = 32785,
    StepClipFirst = 32786,
    StepClipLast = 32787,
    StepClipNextPhase = 32788,
    StepClipPreviousPhase = 32789,
    PlayClipSteps = 32790,
    ViewFit = 32791,
    ViewZoomIn = 32792,
    ViewZoomOut = 32793,
    EditDeleteRing = 32794,
    DrawAnotherRing = 32795,
    // The numbering jumps here and has gaps after it, so the ids cannot serve directly as array
    // indexes.
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    FileRecent = 57616,
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    EditUndo = 57643,
    EditRedo = 57644,
    AppAbout = 57664,
    AppExit = 57665,
    Help = 57670,
    NextPane = 57680,
    PrevPane = 57681,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
};

}  // namespace clipora
