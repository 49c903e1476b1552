#include "view/render_scene.h"

#include <QPainter>

#include <algorithm>

#include "scene/scene_state.h"
#include "view/clip_step_overlay.h"
#include "view/device_context.h"
#include "view/draw.h"
#include "view/view_points.h"

namespace clipora {

void RenderScene(QImage& backBuffer, const RECT& area, std::size_t polygons, const ViewTransform& view)
{
    DeviceContext dc(backBuffer);
    dc.FillRect(area, BACKGROUND_COLOR);
    const std::size_t count = std::min(polygons, g_sceneList.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Polygon_2D& polygon = *g_sceneList[i];
        const DrawPlacement at = PlacementOf(view, polygon.m_position);
        Draw(polygon, dc, at.viewScale, at.offset, 0.0, 1.0, 1.0);
    }
}

QImage RenderPicture(QSize size, const ClipStepThrough* steps, const ViewTransform& view)
{
    QImage picture(size, QImage::Format_RGB32);
    RenderScene(picture, RECT{0, 0, size.width(), size.height()},
                steps != nullptr ? STEP_THROUGH_INPUTS : WHOLE_SCENE, view);
    if (steps != nullptr) {
        QPainter overlay(&picture);
        DrawClipStep(overlay, *steps, view);
    }
    return picture;
}

QRect SceneExtent(std::size_t polygons, const ViewTransform& view)
{
    QRect extent;
    const std::size_t count = std::min(polygons, g_sceneList.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Polygon_2D& polygon = *g_sceneList[i];
        const DrawPlacement at = PlacementOf(view, polygon.m_position);
        extent |= DrawnExtent(polygon, at.viewScale, at.offset, 0.0, 1.0, 1.0);
    }
    return extent;
}

QRect RenderFrame(QImage& backBuffer, QRect& drawnExtent, std::size_t polygons, const ViewTransform& view)
{
    const QRect stale = drawnExtent;
    RenderScene(backBuffer, RECT{stale.left(), stale.top(), stale.right() + 1, stale.bottom() + 1}, polygons,
                view);
    drawnExtent = SceneExtent(polygons, view);
    return stale | drawnExtent;
}

}  // namespace clipora
