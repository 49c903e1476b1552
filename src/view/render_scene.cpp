/*
 * Paints a scene's polygons into an image and works out which pixels they touch. Painting and
 * measuring take the same polygon list and placements, so the extent matches the drawing.
 * RenderFrame joins the two and carries the extent from one frame to the next.
 */
#include "view/render_scene.h"

#include <QPainter>

#include "view/clip_step_overlay.h"
#include "view/device_context.h"
#include "view/draw.h"
#include "view/view_points.h"

namespace clipora {

std::vector<std::shared_ptr<const Polygon_2D>> DrawnPolygons(const Scene& scene, ScenePart part)
{
    return DrawingOrder(scene, part == ScenePart::Inputs);
}

void RenderScene(QImage& backBuffer, const RECT& area, const Scene& scene, ScenePart part,
                 const ViewTransform& view)
{
    DeviceContext dc(backBuffer);
    dc.FillRect(area, BACKGROUND_COLOR);
    for (const auto& polygon : DrawnPolygons(scene, part)) {
        const DrawPlacement at = PlacementOf(view, polygon->m_position);
        Draw(*polygon, dc, at.viewScale, at.offset, 0.0, 1.0, 1.0);
    }
}

QImage RenderPicture(const Scene& scene, QSize size, const ClipStepThrough* steps, const ViewTransform& view)
{
    // A new QImage holds uninitialised pixels; the full-size area below makes the background fill
    // cover them.
    QImage picture(size, QImage::Format_RGB32);
    RenderScene(picture, RECT{0, 0, size.width(), size.height()}, scene,
                steps != nullptr ? STEP_THROUGH_INPUTS : WHOLE_SCENE, view);
    if (steps != nullptr) {
        QPainter overlay(&picture);
        DrawClipStep(overlay, *steps, view);
    }
    return picture;
}

QRect SceneExtent(const Scene& scene, ScenePart part, const ViewTransform& view)
{
    QRect extent;
    for (const auto& polygon : DrawnPolygons(scene, part)) {
        const DrawPlacement at = PlacementOf(view, polygon->m_position);
        extent |= DrawnExtent(*polygon, at.viewScale, at.offset, 0.0, 1.0, 1.0);
    }
    return extent;
}

QRect RenderFrame(QImage& backBuffer, QRect& drawnExtent, const Scene& scene, ScenePart part,
                  const ViewTransform& view)
{
    // Must cover what the last frame left in the buffer, since only this area is cleared.
    const QRect stale = drawnExtent;
    // QRect's right() is the last column inside, RECT's right is one past it: columns 0 to 9 give
    // 10.
    RenderScene(backBuffer, RECT{stale.left(), stale.top(), stale.right() + 1, stale.bottom() + 1}, scene,
                part, view);
    drawnExtent = SceneExtent(scene, part, view);
    // Both areas changed: a moved shape must also vanish from its old place.
    return stale | drawnExtent;
}

}  // namespace clipora
