#pragma once

#include <QPainter>
#include <QRect>

#include "control/clip_step_through.h"

namespace clipora {

// Draws the current step of a step-through over the rendered scene: lines, chains,
// pieces, crossing marks and their numbers, antialiased, in the painter's logical
// pixels (view coordinates), so the device pixel ratio keeps it crisp.
void DrawClipStep(QPainter& painter, const ClipStepThrough& steps);

// Every pixel DrawClipStep may touch, in logical pixels.
QRect ClipStepExtent(const ClipStepThrough& steps);

}  // namespace clipora
