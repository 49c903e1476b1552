#include "app/command_table.h"

#include <algorithm>

#include "app/app_icons.h"
#include "app/main_frame.h"

namespace clipora {

// To add a command: give it an id in command_ids.h, an entry here and a handler slot
// in CMainFrame; the menus, keys, toolbar and help list pick it up from the entry.
// Entries of one menu, of the toolbar and of the help list keep the order shown.
std::span<const Command> CommandTable()
{
    static const std::vector<Command> table{
        {.id = CommandId::Play,
         .menu = Menu::File,
         .text = "&Play\tCtrl+P",
         .checkable = true,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_P)},
         .toolbarIcon = PlayIcon,
         .iconText = "Play",
         .toolTip = "Play / Stop (Ctrl+P)",
         .helpLine = "Ctrl + P    :Play / Stop",
         .run = &CMainFrame::OnPlay},
        {.id = CommandId::FileOpen,
         .menu = Menu::File,
         .separatorBefore = true,
         .text = "&Open Scene...",
         .statusTip = "Open a scene kept in a file",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_O)},
         .helpLine = "Ctrl + O    :Open Scene",
         .helpLater = true,
         .run = &CMainFrame::OnOpenScene},
        {.id = CommandId::FileSave,
         .menu = Menu::File,
         .text = "&Save Scene\tCtrl+S",
         .statusTip = "Keep the two polygons in their file, or in a new one the first time",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_S)},
         .helpLine = "Ctrl + S    :Save Scene",
         .helpLater = true,
         .run = &CMainFrame::OnSaveScene},
        {.id = CommandId::FileSaveAs,
         .menu = Menu::File,
         .text = "Save Scene &As...",
         .statusTip = "Keep the two polygons in a file",
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         .helpLine = "Ctrl + Shift + S:Save Scene As",
         .helpLater = true,
         .run = &CMainFrame::OnSaveSceneAs},
        {.id = CommandId::ExportPicture,
         .menu = Menu::File,
         .text = "&Export Picture...",
         .statusTip = "Write the current picture as PNG or SVG",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_E)},
         .helpLine = "Ctrl + E    :Export Picture",
         .helpLater = true,
         .run = &CMainFrame::OnExportPicture},
        // A submenu of the scenes opened or saved last, which the main window fills.
        {.id = CommandId::FileRecent,
         .menu = Menu::File,
         .text = "&Recent Scenes",
         .statusTip = "Open one of the scenes opened or saved last"},
        {.id = CommandId::AppExit,
         .menu = Menu::File,
         .separatorBefore = true,
         .text = "E&xit\tAlt+F4",
         .statusTip = "Quit the application; prompts to save documents",
         .helpLine = "Alt + F4    :Exit",
         .helpRun = HelpRun::EndProcess,
         .run = &CMainFrame::OnAppExit},
        {.id = CommandId::ResetScene,
         .menu = Menu::Edit,
         .text = "Reset Scene\tSpace Bar",
         .keys = {QKeySequence(Qt::Key_Space)},
         .helpLine = "Space Bar   :Reset Scene",
         .run = &CMainFrame::OnResetScene},
        // Enter covers both Return and the keypad's Enter: the shortcut map retries a
        // keypad key without its keypad modifier, but Key_Enter and Key_Return differ.
        {.id = CommandId::StartClipping,
         .menu = Menu::Edit,
         .text = "Start Clipping\tEnter",
         .keys = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
         .helpLine = "Enter       :Start Clipping",
         .run = &CMainFrame::OnStartClipping},
        // The submenu of the operations below; on the toolbar it drops them down, with the
        // picture of the one chosen, which the main window keeps up to date.
        {.id = CommandId::EditOperation,
         .menu = Menu::Edit,
         .text = "&Operation",
         .statusTip = "Choose what Start Clipping makes of the red and the blue polygon",
         .toolbarIcon = [] { return OperationIcon(DEFAULT_OPERATION); },
         .iconText = "Operation",
         .toolTip = "Operation (Ctrl+1 to Ctrl+5)"},
        {.id = CommandId::Help,
         .menu = Menu::Help,
         .text = "Help\tF1",
         .keys = {QKeySequence(Qt::Key_F1)},
         .toolbarIcon = HelpIcon,
         .iconText = "Help",
         .toolTip = "Help (F1)",
         .helpLine = "F1          :This Help",
         .helpRun = HelpRun::Nothing,
         .run = &CMainFrame::OnHelp},
        {.id = CommandId::NextScene,
         .menu = Menu::Edit,
         .separatorBefore = true,
         .text = "Next Scene\t-->",
         .keys = {QKeySequence(Qt::Key_Right)},
         .helpLine = "-->         :Next Scene(if Stopped)",
         .run = &CMainFrame::OnNextScene},
        // The step-through's keys take none of the demo's: Right alone stays Next Scene.
        {.id = CommandId::StepClipForward,
         .menu = Menu::Edit,
         .separatorBefore = true,
         .text = "Step Through Clipping\tCtrl+Right",
         .statusTip = "Show the clip step by step: crossings, walks, joins and pieces",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Right)},
         .toolbarIcon = StepIcon,
         .iconText = "Step",
         .toolTip = "Step Through Clipping (Ctrl+Right)",
         .helpLine = "Ctrl + -->  :Step Through Clipping",
         .helpLater = true,
         .run = &CMainFrame::OnStepClipForward},
        {.id = CommandId::StepClipBack,
         .menu = Menu::Edit,
         .text = "Previous Clip Step\tCtrl+Left",
         .statusTip = "Go back one step of the step-through",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Left)},
         .helpLine = "Ctrl + <--  :Previous Clip Step",
         .helpLater = true,
         .run = &CMainFrame::OnStepClipBack},
        // Keys of the step-through only, and the Edit menu keeps its items: the next and the
        // previous phase, the first and the last step.
        {.id = CommandId::StepClipNextPhase,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
         .helpLine = "Ctrl + PgDn :Next Clip Phase",
         .helpLater = true,
         .run = &CMainFrame::OnStepClipNextPhase},
        {.id = CommandId::StepClipPreviousPhase,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         .helpLine = "Ctrl + PgUp :Previous Clip Phase",
         .helpLater = true,
         .run = &CMainFrame::OnStepClipPreviousPhase},
        {.id = CommandId::StepClipFirst,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Home)},
         .helpLine = "Ctrl + Home :First Clip Step",
         .helpLater = true,
         .run = &CMainFrame::OnStepClipFirst},
        {.id = CommandId::StepClipLast,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_End)},
         .helpLine = "Ctrl + End  :Last Clip Step",
         .helpLater = true,
         .run = &CMainFrame::OnStepClipLast},
        {.id = CommandId::LeaveClipSteps,
         .keys = {QKeySequence(Qt::Key_Escape)},
         .helpLine = "Esc         :Leave the Step-Through",
         .helpLater = true,
         .run = &CMainFrame::OnLeaveClipSteps},
        {.id = CommandId::DrawPolygons,
         .menu = Menu::Edit,
         .separatorBefore = true,
         .text = "&Draw Polygons\tCtrl+D",
         .statusTip = "Stop and draw your own two polygons: click the vertices, double-click to close",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_D)},
         .helpLine = "Ctrl + D    :Draw Polygons",
         .helpLater = true,
         .run = &CMainFrame::OnDrawPolygons},
        // Undo and redo act on edits, and on the scenes that new ones replaced, only while
        // stopped; otherwise their keys do nothing.
        {.id = CommandId::EditUndo,
         .menu = Menu::Edit,
         .text = "&Undo\tCtrl+Z",
         .keys = {QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)},
         .helpLine = "Ctrl + Z    :Undo(if Stopped)",
         .helpLater = true,
         .run = &CMainFrame::OnUndo},
        {.id = CommandId::EditRedo,
         .menu = Menu::Edit,
         .text = "&Redo\tCtrl+Y",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Y)},
         .helpLine = "Ctrl + Y    :Redo(if Stopped)",
         .helpLater = true,
         .run = &CMainFrame::OnRedo},
        {.id = CommandId::AppAbout,
         .menu = Menu::Help,
         .text = "&About Clipora...",
         .statusTip = "Display program information, version number and copyright",
         .run = &CMainFrame::OnAppAbout},
        {.id = CommandId::ViewToolbar,
         .menu = Menu::View,
         .text = "&Toolbar",
         .statusTip = "Show or hide the toolbar",
         .checkable = true,
         .run = &CMainFrame::OnViewToolbar},
        {.id = CommandId::ViewStatusBar,
         .menu = Menu::View,
         .text = "&Status Bar",
         .statusTip = "Show or hide the status bar",
         .checkable = true,
         .run = &CMainFrame::OnViewStatusBar},
        {.id = CommandId::ViewExplanation,
         .menu = Menu::View,
         .text = "&Explanation",
         .statusTip = "Show or hide the explanation panel",
         .checkable = true,
         .run = &CMainFrame::OnViewExplanation},
        {.id = CommandId::EditCopy,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {.id = CommandId::EditCut,
         .keys = {QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_X)}},
        // Pastes a WKT polygon while drawing; otherwise its keys do nothing.
        {.id = CommandId::EditPaste,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
         .helpLine = "Ctrl + V    :Paste a WKT Polygon(if Drawing)",
         .helpLater = true,
         .run = &CMainFrame::OnPaste},
        // A key of the step-through only, like the phase keys; any key stops the play.
        {.id = CommandId::PlayClipSteps,
         .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
         .helpLine = "Ctrl + Shift + -->:Play the Clip Steps",
         .helpLater = true,
         .run = &CMainFrame::OnPlayClipSteps},
        {.id = CommandId::NextPane, .keys = {QKeySequence(Qt::Key_F6)}},
        {.id = CommandId::PrevPane, .keys = {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
        // The view's zoom, last so that the help rows before it keep their places. Ctrl+= is
        // Ctrl++ without the Shift that the plus sign takes on most keyboards.
        {.id = CommandId::ViewFit,
         .menu = Menu::View,
         .separatorBefore = true,
         .text = "&Fit\tCtrl+0",
         .statusTip = "Show both polygons whole",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_0)},
         .helpLine = "Ctrl + 0    :Fit the View",
         .helpLater = true,
         .run = &CMainFrame::OnViewFit},
        {.id = CommandId::ViewZoomIn,
         .menu = Menu::View,
         .text = "Zoom &In\tCtrl++",
         .statusTip = "Magnify the scene about the pointer, or the view's centre",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
         .helpLine = "Ctrl + +    :Zoom In",
         .helpLater = true,
         .run = &CMainFrame::OnViewZoomIn},
        {.id = CommandId::ViewZoomOut,
         .menu = Menu::View,
         .text = "Zoom &Out\tCtrl+-",
         .statusTip = "Shrink the scene about the pointer, or the view's centre",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         .helpLine = "Ctrl + -    :Zoom Out",
         .helpLater = true,
         .run = &CMainFrame::OnViewZoomOut},
        // One of them is checked: the operation of the next clip, or of the clip on show,
        // which choosing another one makes again. Last, for the help rows before them.
        {.id = CommandId::OperationIntersection,
         .menu = Menu::Operation,
         .text = "&Intersection\tCtrl+1",
         .statusTip = "Clip to where red and blue overlap",
         .checkable = true,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_1)},
         .helpLine = "Ctrl + 1    :Intersection",
         .helpLater = true,
         .run = &CMainFrame::OnOperationIntersection},
        {.id = CommandId::OperationUnion,
         .menu = Menu::Operation,
         .text = "&Union\tCtrl+2",
         .statusTip = "Clip to where red or blue lies",
         .checkable = true,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_2)},
         .helpLine = "Ctrl + 2    :Union",
         .helpLater = true,
         .run = &CMainFrame::OnOperationUnion},
        {.id = CommandId::OperationRedMinusBlue,
         .menu = Menu::Operation,
         .text = "&Red \u2212 Blue\tCtrl+3",
         .statusTip = "Clip to the part of red that blue leaves",
         .checkable = true,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_3)},
         .helpLine = "Ctrl + 3    :Red \u2212 Blue",
         .helpLater = true,
         .run = &CMainFrame::OnOperationRedMinusBlue},
        {.id = CommandId::OperationBlueMinusRed,
         .menu = Menu::Operation,
         .text = "&Blue \u2212 Red\tCtrl+4",
         .statusTip = "Clip to the part of blue that red leaves",
         .checkable = true,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_4)},
         .helpLine = "Ctrl + 4    :Blue \u2212 Red",
         .helpLater = true,
         .run = &CMainFrame::OnOperationBlueMinusRed},
        {.id = CommandId::OperationExclusiveOr,
         .menu = Menu::Operation,
         .text = "E&xclusive Or\tCtrl+5",
         .statusTip = "Clip to where only one of red and blue lies",
         .checkable = true,
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_5)},
         .helpLine = "Ctrl + 5    :Exclusive Or",
         .helpLater = true,
         .run = &CMainFrame::OnOperationExclusiveOr},
        // Rings of several-ring polygons, after every earlier row. The Shift+double-click
        // is the view's own gesture: its entry is a help row alone.
        {.id = CommandId::EditDeleteRing,
         .menu = Menu::Edit,
         .text = "Delete &Ring\tCtrl+Del",
         .statusTip = "Remove the ring under the pointer, a part with its holes",
         .keys = {QKeySequence(Qt::CTRL | Qt::Key_Delete)},
         .helpLine = "Ctrl + Del  :Delete the Ring under the Pointer(if Stopped)",
         .helpLater = true,
         .run = &CMainFrame::OnDeleteRing},
        {.id = CommandId::DrawAnotherRing,
         .helpLine = "Shift + Double-click:Close the Ring, Draw a Hole or Part(if Drawing)",
         .helpLater = true},
    };
    return table;
}

std::vector<const Command*> HelpListCommands()
{
    std::vector<const Command*> rows;
    for (const bool later : {false, true}) {
        for (const Command& command : CommandTable()) {
            if (command.helpLine != nullptr && command.helpLater == later)
                rows.push_back(&command);
        }
    }
    return rows;
}

const Command* FindCommand(CommandId id)
{
    for (const Command& command : CommandTable()) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}

const char* MenuTitle(Menu menu)
{
    switch (menu) {
    case Menu::File:
        return "&File";
    case Menu::Edit:
        return "&Edit";
    case Menu::View:
        return "&View";
    case Menu::Help:
        return "&Help";
    case Menu::Operation:
        return "&Operation";
    case Menu::None:
        break;
    }
    return "";
}

bool IsAcceleratorKey(const QKeyEvent& event)
{
    const Qt::Key typed = Qt::Key(event.key());
    const Qt::KeyboardModifiers held = event.modifiers() & ~Qt::KeypadModifier;
    // Letters keep Shift (Ctrl+Shift+S is a key of its own); a symbol's Shift only chose it.
    const bool symbol =
        typed > Qt::Key_Space && typed <= Qt::Key_AsciiTilde && !(typed >= Qt::Key_A && typed <= Qt::Key_Z);
    std::vector<QKeySequence> pressed{QKeySequence(QKeyCombination(held, typed))};
    if (symbol && held.testFlag(Qt::ShiftModifier))
        pressed.emplace_back(QKeyCombination(held & ~Qt::ShiftModifier, typed));
    for (const Command& command : CommandTable()) {
        for (const QKeySequence& key : command.keys) {
            if (std::find(pressed.begin(), pressed.end(), key) != pressed.end())
                return true;
        }
    }
    return false;
}

}  // namespace clipora
