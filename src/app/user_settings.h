#pragma once

#include <QSettings>

namespace clipora {

// The user's settings of the program: the recent scenes, the panel's place.
QSettings UserSettings();

}  // namespace clipora
