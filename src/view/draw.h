#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

#include "geometry/polygon_2d.h"
#include "geometry/vector_2d.h"
#include "view/device_context.h"

namespace clipora {

// Paints the polygon and then, recursively, its children into the context, leaving
// the context's mix mode, pen, brush and background mode as it found them. The own
// angle and scales combine with the inherited ones; `offset` places the local origin
// and `viewScale` scales the result. The polygon's own position is not read.
void Draw(const Polygon_2D& polygon, DeviceContext& dc, Vector_2D viewScale, Vector_2D offset,
          double parentAngle, double parentScaleX, double parentScaleY);

// The rectangle of the surface that Draw with the same arguments may paint, children
// included: every screen point, widened by the pen; empty when nothing is painted.
QRect DrawnExtent(const Polygon_2D& polygon, Vector_2D viewScale, Vector_2D offset, double parentAngle,
                  double parentScaleX, double parentScaleY);

// The screen points Draw puts the polygon's own ring at (children left out), with the
// combined angle and scales of the polygon.
std::vector<QPoint> PlacedVertices(const Polygon_2D& polygon, Vector_2D viewScale, Vector_2D offset,
                                   double angle, double scaleX, double scaleY);

// A coordinate as the screen takes it: truncated toward zero, NaN as 0, and held
// within the range a drawing surface can address.
int ToScreenCoordinate(double value);

}  // namespace clipora
