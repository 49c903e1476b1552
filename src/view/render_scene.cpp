#include "view/render_scene.h"

#include "scene/scene_state.h"
#include "view/device_context.h"
#include "view/draw.h"

namespace clipora {

void RenderScene(QImage& backBuffer, const RECT& area)
{
    DeviceContext dc(backBuffer);
    dc.FillRect(area, BACKGROUND_COLOR);
    for (const auto& polygon : g_sceneList) {
        Draw(*polygon, dc, Vector_2D(1.0, 1.0), polygon->m_position, 0.0, 1.0, 1.0);
    }
}

QImage RenderPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    RenderScene(picture, RECT{0, 0, size.width(), size.height()});
    return picture;
}

QRect SceneExtent()
{
    QRect extent;
    for (const auto& polygon : g_sceneList) {
        extent |= DrawnExtent(*polygon, Vector_2D(1.0, 1.0), polygon->m_position, 0.0, 1.0, 1.0);
    }
    return extent;
}

QRect RenderFrame(QImage& backBuffer, QRect& drawnExtent)
{
    const QRect stale = drawnExtent;
    RenderScene(backBuffer, RECT{stale.left(), stale.top(), stale.right() + 1, stale.bottom() + 1});
    drawnExtent = SceneExtent();
    return stale | drawnExtent;
}

}  // namespace clipora
