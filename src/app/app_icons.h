#pragma once

#include <QIcon>

namespace clipora {

// The application's icon: a red and a blue rectilinear polygon and their yellow,
// magenta-outlined intersection, the same picture as resources/clipora.svg.
QIcon AppIcon();
// The toolbar's pictures: a right-pointing triangle, a question mark, and a step
// forward for Step Through Clipping.
QIcon PlayIcon();
QIcon HelpIcon();
QIcon StepIcon();

}  // namespace clipora
