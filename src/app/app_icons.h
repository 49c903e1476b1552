#pragma once

#include <QIcon>

#include "control/scene_operation.h"

namespace clipora {

// The application's icon: a red and a blue rectilinear polygon and their yellow,
// magenta-outlined intersection, the same picture as resources/clipora.svg.
QIcon AppIcon();
// The toolbar's pictures: a right-pointing triangle, a question mark, and a step
// forward for Step Through Clipping.
QIcon PlayIcon();
QIcon HelpIcon();
QIcon StepIcon();
// The operation's picture: a red and a blue square overlapping, and in yellow what the
// operation makes of them.
QIcon OperationIcon(SceneOperation operation);

}  // namespace clipora
