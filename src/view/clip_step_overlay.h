#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <vector>

#include "control/clip_step_through.h"
#include "control/view_transform.h"
#include "view/label_placement.h"

namespace clipora {

// Draws the current step of a step-through over the rendered scene: lines, chains,
// pieces, crossing marks and their numbers, antialiased, in the painter's logical
// pixels, so the device pixel ratio keeps it crisp. Points go through `view`; the marks,
// lines and labels keep their sizes at every zoom.
void DrawClipStep(QPainter& painter, const ClipStepThrough& steps, const ViewTransform& view = {});

// One crossing's mark: a green circle where a enters b, an orange square where it
// leaves, a white diamond where they only touch; a ring around it for a vertex on an
// edge, a square frame for an end of a shared stretch. Also drawn by the legend.
void DrawCrossingMark(QPainter& painter, QPointF at, Transition transition, CrossingKind kind, bool focus);

// A stretch of a walk as its location draws it: inside in the walk's chain colour,
// outside thin and dashed, along the other boundary dash-dotted; the focus one wider,
// with an arrowhead halfway.
void DrawStretchLine(QPainter& painter, QPointF from, QPointF to, Location location, Input walk, bool focus);

// A crossing's number or a chain's name, and where it goes beside what it labels.
struct StepLabel {
    QString text;
    QPointF anchor;
    qreal markRadius = 0.0;
    LabelPlace place;
};

// The font of the labels, from the painter's.
QFont StepLabelFont(QFont base);

// The labels of the step on show, in `font`, in the order they are placed and drawn.
std::vector<StepLabel> PlaceStepLabels(const ClipStepThrough& steps, const QFont& font,
                                       const ViewTransform& view = {});

// Every pixel DrawClipStep may touch, in logical pixels.
QRect ClipStepExtent(const ClipStepThrough& steps, const ViewTransform& view = {});

}  // namespace clipora
