#pragma once

#include <QIcon>

namespace clipora {

// The application's icon: a red and a blue rectilinear polygon and their yellow,
// magenta-outlined intersection, the same picture as resources/clipora.svg.
QIcon AppIcon();
// The toolbar's pictures: a right-pointing triangle and a question mark.
QIcon PlayIcon();
QIcon HelpIcon();

}  // namespace clipora
