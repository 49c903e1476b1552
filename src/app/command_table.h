#pragma once

#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>

#include <span>
#include <vector>

#include "app/command_ids.h"

namespace clipora {

class CMainFrame;

// The menu bar's menus, left to right, and Operation, a submenu of Edit.
enum class Menu { None, File, Edit, View, Help, Operation };

// What choosing a command's row in the help list does.
enum class HelpRun {
    Command,     // runs the command, as its menu item or key would
    Nothing,     // the row only tells (F1: the list is showing already)
    EndProcess,  // ends the program at once, without closing the window first
};

// One command of the main window: where it shows, which keys run it, and its handler.
struct Command {
    CommandId id;
    Menu menu = Menu::None;
    bool separatorBefore = false;  // in its menu
    // The menu text; a key name after the tab is shown in the menu only, the keys
    // themselves are bound once, from `keys`.
    const char* text = nullptr;
    const char* statusTip = nullptr;
    bool checkable = false;
    std::vector<QKeySequence> keys = {};
    QIcon (*toolbarIcon)() = nullptr;  // on the toolbar when set, with the two texts below
    const char* iconText = nullptr;
    const char* toolTip = nullptr;
    const char* helpLine = nullptr;  // "key:action" in the help list; the spaces before the colon count
    // Listed after the rows the list began with, which keep their order and places.
    bool helpLater = false;
    HelpRun helpRun = HelpRun::Command;
    // Null: the keys are taken and do nothing.
    void (CMainFrame::*run)() = nullptr;
};

// Every command, in menu order within each menu, toolbar order and help-list order.
std::span<const Command> CommandTable();

// The entries with a help line, in the help list's order: the table's order, first the
// entries not listed later, then those listed later.
std::vector<const Command*> HelpListCommands();

// The entry of `id`; null for an id the table does not hold.
const Command* FindCommand(CommandId id);

// The title of a menu of the menu bar, or of a submenu, with its mnemonic.
const char* MenuTitle(Menu menu);

// Whether a key press is one of the table's keys. A symbol typed with Shift counts as
// the key without it, as the shortcuts take it: Ctrl++ comes as Ctrl+Shift+= on most
// layouts, and French ones type the digits of Ctrl+0 with Shift.
bool IsAcceleratorKey(const QKeyEvent& event);

}  // namespace clipora
