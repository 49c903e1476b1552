#include "view/scene_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "view/clip_step_overlay.h"
#include "view/draw.h"
#include "view/mix_pixel.h"
#include "view/pen_and_brush.h"
#include "view/qt_color.h"
#include "view/render_scene.h"
#include "view/view_points.h"

namespace clipora {

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Clipper works on integers: screen points in 1/256 pixel, exact for the integer
// points Draw places and fine enough for the pens' half widths.
constexpr double SUBPIXELS = 256.0;

// One part of the picture and the pixel value (0xFFRRGGBB) it shows. Its rings follow
// the non-zero rule, as Clipper gives them.
struct Region {
    Paths rings;
    std::uint32_t pixel;
};

// A shape to paint and the rule its rings are filled by.
struct Shape {
    Paths rings;
    ClipperLib::PolyFillType rule;
};

struct Box {
    cInt left, top, right, bottom;
    bool Meets(const Box& other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
};

Box BoxOf(const Paths& rings)
{
    Box box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const Path& ring : rings) {
        for (const IntPoint& p : ring) {
            box = {std::min(box.left, p.X), std::min(box.top, p.Y), std::max(box.right, p.X),
                   std::max(box.bottom, p.Y)};
        }
    }
    return box;
}

Paths Combine(ClipperLib::ClipType operation, const Paths& subject, ClipperLib::PolyFillType subjectRule,
              const Shape& shape)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(shape.rings, ClipperLib::ptClip, true);
    Paths out;
    clipper.Execute(operation, out, subjectRule, shape.rule);
    return out;
}

// The surface's regions after painting `shape` with `pen` under a mix mode: each region
// splits into the part the shape covers, mixed, and the rest, unchanged; then the
// regions of one colour are joined, so that the drawing stays a few paths.
void Paint(std::vector<Region>& regions, const Shape& shape, std::uint32_t pen, int rop2)
{
    if (shape.rings.empty())
        return;
    std::vector<Region> split;
    const Box box = BoxOf(shape.rings);
    for (Region& region : regions) {
        if (!BoxOf(region.rings).Meets(box)) {
            split.push_back(std::move(region));
            continue;
        }
        split.push_back(
            {Combine(ClipperLib::ctDifference, region.rings, ClipperLib::pftNonZero, shape), region.pixel});
        split.push_back({Combine(ClipperLib::ctIntersection, region.rings, ClipperLib::pftNonZero, shape),
                         MixPixel(rop2, pen, region.pixel)});
    }
    std::vector<Region> joined;
    for (Region& region : split) {
        if (region.rings.empty())
            continue;
        const auto same = std::find_if(joined.begin(), joined.end(),
                                       [&](const Region& r) { return r.pixel == region.pixel; });
        if (same == joined.end()) {
            joined.push_back(std::move(region));
        } else {
            const Shape more{region.rings, ClipperLib::pftNonZero};
            same->rings = Combine(ClipperLib::ctUnion, same->rings, ClipperLib::pftNonZero, more);
        }
    }
    regions = std::move(joined);
}

std::uint32_t PixelOf(COLORREF color) { return ToQColor(color).rgb(); }

// Pixel centres sit half a pixel in from the corners the screen points name.
IntPoint ToClipper(double x, double y)
{
    return {static_cast<cInt>(std::llround((x + 0.5) * SUBPIXELS)),
            static_cast<cInt>(std::llround((y + 0.5) * SUBPIXELS))};
}

Path RingOf(const std::vector<QPoint>& points)
{
    Path ring;
    for (const QPoint& p : points)
        ring.push_back(ToClipper(p.x(), p.y()));
    return ring;
}

// The dashes of a dashed pen along the line: four widths drawn, two left out.
std::vector<std::vector<QPointF>> Dashes(const std::vector<QPointF>& line, double width)
{
    const double on = 4.0 * width;
    const double period = 6.0 * width;
    std::vector<std::vector<QPointF>> dashes;
    double walked = 0.0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF d = line[i + 1] - a;
        const double length = std::hypot(d.x(), d.y());
        double t = 0.0;
        while (t < length) {
            const double phase = std::fmod(walked + t, period);
            const double step =
                phase < on ? std::min(on - phase, length - t) : std::min(period - phase, length - t);
            if (phase < on) {
                const QPointF from = a + d * (t / length);
                const QPointF to = a + d * ((t + step) / length);
                if (!dashes.empty() && !dashes.back().empty() && dashes.back().back() == from)
                    dashes.back().push_back(to);
                else
                    dashes.push_back({from, to});
            }
            t += step;
        }
        walked += length;
    }
    return dashes;
}

Shape Outline(const Polygon_2D& polygon, const std::vector<QPoint>& points, bool closed)
{
    const double width = std::max<int>(polygon.m_lineWidth, 1);
    std::vector<QPointF> line(points.begin(), points.end());
    if (closed && !line.empty())
        line.push_back(line.front());
    const std::vector<std::vector<QPointF>> pieces =
        polygon.m_lineStyle == PS_DASH ? Dashes(line, width) : std::vector<std::vector<QPointF>>{line};
    ClipperLib::ClipperOffset offset;
    for (const std::vector<QPointF>& piece : pieces) {
        Path path;
        for (const QPointF& p : piece)
            path.push_back(ToClipper(p.x(), p.y()));
        offset.AddPath(path, ClipperLib::jtMiter, ClipperLib::etOpenButt);
    }
    Shape stroke{{}, ClipperLib::pftNonZero};
    offset.Execute(stroke.rings, width * 0.5 * SUBPIXELS);
    return stroke;
}

// As Draw paints: the fill, then the outline, under the polygon's mix mode; then the
// children in its frame. Hatches are left out: no scene polygon is hatched.
void PaintPolygon(std::vector<Region>& regions, const Polygon_2D& polygon, Vector_2D viewScale,
                  Vector_2D offset, double parentAngle, double parentScaleX, double parentScaleY)
{
    const double angle = polygon.m_angle + parentAngle;
    const double scaleX = polygon.m_scaleX * parentScaleX;
    const double scaleY = polygon.m_scaleY * parentScaleY;
    if (polygon.m_vertices.size() >= 2) {
        const std::vector<QPoint> points = PlacedVertices(polygon, viewScale, offset, angle, scaleX, scaleY);
        const bool outlined = polygon.m_lineStyle != PS_NULL;
        if (polygon.m_fillStyle == FILL_OUTLINE_ONLY) {
            if (polygon.m_lineWidth != 0 && outlined)
                Paint(regions, Outline(polygon, points, false), PixelOf(polygon.m_lineColor),
                      polygon.m_drawMode);
        } else {
            // The holes and further parts are rings of the same even-odd fill, so the holes stay open.
            Shape fill{{RingOf(points)}, ClipperLib::pftEvenOdd};
            std::vector<std::vector<QPoint>> rings{points};
            for (const auto& child : polygon.m_children) {
                if (!IsRingOfParent(*child))
                    continue;
                rings.push_back(PlacedVertices(*child, viewScale, offset, angle, scaleX, scaleY));
                fill.rings.push_back(RingOf(rings.back()));
            }
            Paint(regions, fill, PixelOf(polygon.m_fillColor), polygon.m_drawMode);
            if (outlined) {
                for (const std::vector<QPoint>& ring : rings)
                    Paint(regions, Outline(polygon, ring, true), PixelOf(polygon.m_lineColor),
                          polygon.m_drawMode);
            }
        }
    }
    for (const auto& child : polygon.m_children) {
        if (!IsRingOfParent(*child))
            PaintPolygon(regions, *child, viewScale, offset, angle, scaleX, scaleY);
    }
}

QPainterPath PathOf(const Paths& rings)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Path& ring : rings) {
        QPolygonF polygon;
        for (const IntPoint& p : ring)
            polygon << QPointF(static_cast<double>(p.X) / SUBPIXELS, static_cast<double>(p.Y) / SUBPIXELS);
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

}  // namespace

QByteArray SceneToSvg(const Scene& scene, QSize size, const ClipStepThrough* steps, const ViewTransform& view)
{
    const Path surface{
        {0, 0},
        {static_cast<cInt>(size.width() * SUBPIXELS), 0},
        {static_cast<cInt>(size.width() * SUBPIXELS), static_cast<cInt>(size.height() * SUBPIXELS)},
        {0, static_cast<cInt>(size.height() * SUBPIXELS)}};
    std::vector<Region> regions{{{surface}, PixelOf(BACKGROUND_COLOR)}};
    for (const auto& polygon : DrawnPolygons(scene, steps != nullptr ? STEP_THROUGH_INPUTS : WHOLE_SCENE)) {
        const DrawPlacement at = PlacementOf(view, polygon->m_position);
        PaintPolygon(regions, *polygon, at.viewScale, at.offset, 0.0, 1.0, 1.0);
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Clipora scene"));
    // At 96 dots per inch a pixel is one CSS pixel, so the drawing opens at its own size.
    svg.setResolution(96);
    {
        QPainter painter(&svg);
        painter.setPen(Qt::NoPen);
        for (const Region& region : regions)
            painter.fillPath(PathOf(region.rings), QColor::fromRgb(region.pixel));
        if (steps != nullptr)
            DrawClipStep(painter, *steps, view);
    }
    return bytes;
}

}  // namespace clipora
