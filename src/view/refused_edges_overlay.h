#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>

#include <vector>

#include "control/scene_editor.h"
#include "control/view_transform.h"

namespace clipora {

// Marks the edges of a refused ring over the rendered scene, antialiased: each a wide
// orange line over a dark halo, with its number ("edge 3") in a box beside its middle.
// Points go through `view`; the lines and labels keep their sizes at every zoom.
void DrawRefusedEdges(QPainter& painter, const std::vector<RefusedEdge>& edges, const ViewTransform& view);

// Every pixel DrawRefusedEdges may touch, in logical pixels; empty for no edge.
QRect RefusedEdgesExtent(const std::vector<RefusedEdge>& edges, const ViewTransform& view);

}  // namespace clipora
