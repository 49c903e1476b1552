#pragma once

#include <QPointF>

#include "control/view_transform.h"

namespace clipora {

// A scene point where the view shows it, for a painter.
inline QPointF ToViewPoint(const ViewTransform& view, Vector_2D scenePoint)
{
    const Vector_2D at = view.ToView(scenePoint);
    return {at.m_x, at.m_y};
}

// Where the pointer at `viewPoint` lies in the scene.
inline Vector_2D ToScenePoint(const ViewTransform& view, QPointF viewPoint)
{
    return view.ToScene(Vector_2D(viewPoint.x(), viewPoint.y()));
}

// Draw's view scale and offset for a polygon at `position`: Draw places a point at
// (local + offset) * viewScale, which is ToView of the scene point local + position. At the
// default transform they are (1, 1) and the position itself, so the pixels are those of
// a scene drawn without one.
struct DrawPlacement {
    Vector_2D viewScale;
    Vector_2D offset;
};

inline DrawPlacement PlacementOf(const ViewTransform& view, Vector_2D position)
{
    return {Vector_2D(view.scale, view.scale), position + view.offset / view.scale};
}

}  // namespace clipora
