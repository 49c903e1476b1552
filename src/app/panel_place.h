#pragma once

#include <Qt>

class QDockWidget;
class QMainWindow;

namespace clipora {

// Where the user left a dock panel of the window: its side, whether it floats, and its
// size, kept in the user's settings under the panel's object name.

// The side the panel was docked on last; the right side the first time.
Qt::DockWidgetArea KeptPanelArea(const QDockWidget& panel);

// Floats the panel where it floated, or gives the docked panel the width it had; called
// when the panel first shows, as a hidden dock takes no size.
void RestorePanelPlace(QMainWindow& window, QDockWidget& panel);

void KeepPanelPlace(QMainWindow& window, QDockWidget& panel);

}  // namespace clipora
