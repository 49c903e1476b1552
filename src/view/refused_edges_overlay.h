#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>

#include <vector>

#include "control/scene_editor.h"
#include "geometry/vector_2d.h"

namespace clipora {

// Where a scene point shows in the view, in logical pixels. The scene is drawn in view
// pixels, so each point shows where it is; a view that zooms or pans maps it here.
QPointF ViewPointOfScene(const Vector_2D& scene);

// Marks the edges of a refused ring over the rendered scene, antialiased: each a wide
// orange line over a dark halo, with its number ("edge 3") in a box beside its middle.
void DrawRefusedEdges(QPainter& painter, const std::vector<RefusedEdge>& edges);

// Every pixel DrawRefusedEdges may touch, in logical pixels; empty for no edge.
QRect RefusedEdgesExtent(const std::vector<RefusedEdge>& edges);

}  // namespace clipora
