#pragma once

#include <QPainter>
#include <QRect>

#include "control/clip_step_through.h"

namespace clipora {

// Draws the current step of a step-through over the rendered scene: lines, chains,
// pieces, crossing marks and their numbers, antialiased, in the painter's logical
// pixels (view coordinates), so the device pixel ratio keeps it crisp.
void DrawClipStep(QPainter& painter, const ClipStepThrough& steps);

// One crossing's mark: a green circle where a enters b, an orange square where it
// leaves, a white diamond where they only touch; a ring around it for a vertex on an
// edge, a square frame for an end of a shared stretch. Also drawn by the legend.
void DrawCrossingMark(QPainter& painter, QPointF at, Transition transition, CrossingKind kind, bool focus);

// A stretch of a walk as its location draws it: inside in the walk's chain colour,
// outside thin and dashed, along the other boundary dash-dotted; the focus one wider,
// with an arrowhead halfway.
void DrawStretchLine(QPainter& painter, QPointF from, QPointF to, Location location, Input walk, bool focus);

// Every pixel DrawClipStep may touch, in logical pixels.
QRect ClipStepExtent(const ClipStepThrough& steps);

}  // namespace clipora
