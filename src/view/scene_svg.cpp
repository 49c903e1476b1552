#include "view/scene_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "scene/scene_state.h"
#include "view/draw.h"
#include "view/mix_pixel.h"
#include "view/pen_and_brush.h"
#include "view/qt_color.h"
#include "view/render_scene.h"

namespace clipora {

namespace {

// One part of the picture and the pixel value (0xFFRRGGBB) it shows.
struct Region {
    QPainterPath path;
    std::uint32_t pixel;
};

// The surface's regions after painting `shape` with `pen` under a mix mode: each region
// splits into the part the shape covers, mixed, and the rest, unchanged. Regions of
// one colour are joined again, so that the drawing stays a few paths.
void Paint(std::vector<Region>& regions, const QPainterPath& shape, std::uint32_t pen, int rop2)
{
    std::vector<Region> next;
    const QRectF box = shape.boundingRect();
    auto add = [&next](const QPainterPath& path, std::uint32_t pixel) {
        if (path.isEmpty())
            return;
        const auto same =
            std::find_if(next.begin(), next.end(), [pixel](const Region& r) { return r.pixel == pixel; });
        if (same == next.end())
            next.push_back({path, pixel});
        else
            same->path = same->path.united(path);
    };
    for (const Region& region : regions) {
        if (!region.path.boundingRect().intersects(box)) {
            add(region.path, region.pixel);
            continue;
        }
        add(region.path.subtracted(shape), region.pixel);
        add(region.path.intersected(shape), MixPixel(rop2, pen, region.pixel));
    }
    regions = std::move(next);
}

std::uint32_t PixelOf(COLORREF color) { return ToQColor(color).rgb(); }

// Pixel centres sit half a pixel in from the corners the screen points name.
QPolygonF PathPoints(const std::vector<QPoint>& points)
{
    QPolygonF polygon;
    for (const QPoint& p : points)
        polygon << QPointF(p.x() + 0.5, p.y() + 0.5);
    return polygon;
}

QPainterPath Outline(const Polygon_2D& polygon, const QPolygonF& points, bool closed)
{
    QPainterPath line;
    line.addPolygon(points);
    if (closed)
        line.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(std::max<int>(polygon.m_lineWidth, 1));
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setCapStyle(Qt::FlatCap);
    if (polygon.m_lineStyle == PS_DASH)
        stroker.setDashPattern(Qt::DashLine);
    return stroker.createStroke(line);
}

// As Draw paints: the fill, then the outline, under the polygon's mix mode; then the
// children in its frame. Hatches are left out: no scene polygon is hatched.
void PaintPolygon(std::vector<Region>& regions, const Polygon_2D& polygon, Vector_2D offset,
                  double parentAngle, double parentScaleX, double parentScaleY)
{
    const double angle = polygon.m_angle + parentAngle;
    const double scaleX = polygon.m_scaleX * parentScaleX;
    const double scaleY = polygon.m_scaleY * parentScaleY;
    if (polygon.m_vertices.size() >= 2) {
        const QPolygonF points =
            PathPoints(PlacedVertices(polygon, Vector_2D(1.0, 1.0), offset, angle, scaleX, scaleY));
        if (polygon.m_fillStyle == FILL_OUTLINE_ONLY) {
            if (polygon.m_lineWidth != 0 && polygon.m_lineStyle != PS_NULL)
                Paint(regions, Outline(polygon, points, false), PixelOf(polygon.m_lineColor),
                      polygon.m_drawMode);
        } else {
            QPainterPath fill;
            fill.setFillRule(Qt::OddEvenFill);
            fill.addPolygon(points);
            fill.closeSubpath();
            Paint(regions, fill, PixelOf(polygon.m_fillColor), polygon.m_drawMode);
            if (polygon.m_lineStyle != PS_NULL)
                Paint(regions, Outline(polygon, points, true), PixelOf(polygon.m_lineColor),
                      polygon.m_drawMode);
        }
    }
    for (const auto& child : polygon.m_children)
        PaintPolygon(regions, *child, offset, angle, scaleX, scaleY);
}

}  // namespace

QByteArray SceneToSvg(QSize size)
{
    QPainterPath surface;
    surface.addRect(QRectF(QPointF(0, 0), QSizeF(size)));
    std::vector<Region> regions{{surface, PixelOf(BACKGROUND_COLOR)}};
    for (const auto& polygon : g_sceneList)
        PaintPolygon(regions, *polygon, polygon->m_position, 0.0, 1.0, 1.0);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Clipora scene"));
    {
        QPainter painter(&svg);
        painter.setPen(Qt::NoPen);
        for (const Region& region : regions)
            painter.fillPath(region.path, QColor::fromRgb(region.pixel));
    }
    return bytes;
}

}  // namespace clipora
