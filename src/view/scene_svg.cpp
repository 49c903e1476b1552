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
#include <utility>
#include <vector>

#include "clipping/overlay.h"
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

// The pens' shapes are made on integers: screen points in 1/256 pixel, exact for the
// integer points Draw places and fine enough for the pens' half widths.
constexpr double SUBPIXELS = 256.0;

// One part of the picture and the pixel value (0xFFRRGGBB) it shows.
struct Region {
    PolygonSet area;
    std::uint32_t pixel;
};

struct Box {
    double left, top, right, bottom;
    bool Meets(const Box& other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
};

Box BoxOf(const PolygonSet& area)
{
    Box box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const Polygon& polygon : area) {
        for (const Vector_2D& p : polygon.outer)
            box = {std::min(box.left, p.m_x), std::min(box.top, p.m_y), std::max(box.right, p.m_x),
                   std::max(box.bottom, p.m_y)};
    }
    return box;
}

Ring RingOf(const Path& path)
{
    Ring ring;
    ring.reserve(path.size());
    for (const IntPoint& p : path)
        ring.emplace_back(static_cast<double>(p.X) / SUBPIXELS, static_cast<double>(p.Y) / SUBPIXELS);
    return ring;
}

// What a pen covers when it fills `rings` by `rule`, as polygons with holes that touch
// nowhere, so that the overlay takes them whatever the rings were: a ring being edited may
// cross itself, and rounding to pixels may make any ring do so.
PolygonSet CoveredArea(const Paths& rings, ClipperLib::PolyFillType rule)
{
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(true);
    clipper.AddPaths(rings, ClipperLib::ptSubject, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctUnion, tree, rule, rule);
    PolygonSet area;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node != nullptr; node = node->GetNext()) {
        if (node->IsHole())
            continue;
        Polygon polygon{RingOf(node->Contour), {}};
        for (const ClipperLib::PolyNode* hole : node->Childs)
            polygon.holes.push_back(RingOf(hole->Contour));
        area.push_back(std::move(polygon));
    }
    return area;
}

// The surface's regions after painting `shape` with `pen` under a mix mode: each region
// splits into the part the shape covers, mixed, and the rest, unchanged; then the
// regions of one colour are joined, so that the drawing stays a few paths.
void Paint(std::vector<Region>& regions, const PolygonSet& shape, std::uint32_t pen, int rop2)
{
    if (shape.empty())
        return;
    std::vector<Region> split;
    const Box box = BoxOf(shape);
    for (Region& region : regions) {
        if (!BoxOf(region.area).Meets(box)) {
            split.push_back(std::move(region));
            continue;
        }
        split.push_back(
            {Overlay(region.area, shape, Operation::Difference, OverlayRecord::AnswerOnly).polygons,
             region.pixel});
        split.push_back(
            {Overlay(region.area, shape, Operation::Intersection, OverlayRecord::AnswerOnly).polygons,
             MixPixel(rop2, pen, region.pixel)});
    }
    std::vector<Region> joined;
    for (Region& region : split) {
        if (region.area.empty())
            continue;
        const auto same = std::find_if(joined.begin(), joined.end(),
                                       [&](const Region& r) { return r.pixel == region.pixel; });
        if (same == joined.end())
            joined.push_back(std::move(region));
        else
            same->area =
                Overlay(same->area, region.area, Operation::Union, OverlayRecord::AnswerOnly).polygons;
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

Path PathOf(const std::vector<QPoint>& points)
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

PolygonSet Outline(const Polygon_2D& polygon, const std::vector<QPoint>& points, bool closed)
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
    Paths stroke;
    offset.Execute(stroke, width * 0.5 * SUBPIXELS);
    return CoveredArea(stroke, ClipperLib::pftNonZero);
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
            Paths fill{PathOf(points)};
            std::vector<std::vector<QPoint>> rings{points};
            for (const auto& child : polygon.m_children) {
                if (!IsRingOfParent(*child))
                    continue;
                rings.push_back(PlacedVertices(*child, viewScale, offset, angle, scaleX, scaleY));
                fill.push_back(PathOf(rings.back()));
            }
            Paint(regions, CoveredArea(fill, ClipperLib::pftEvenOdd), PixelOf(polygon.m_fillColor),
                  polygon.m_drawMode);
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

// Rings of polygons that do not overlap: a hole is a ring inside its outer ring.
QPainterPath PainterPathOf(const PolygonSet& area)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const auto add = [&path](const Ring& ring) {
        QPolygonF polygon;
        for (const Vector_2D& p : ring)
            polygon << QPointF(p.m_x, p.m_y);
        path.addPolygon(polygon);
        path.closeSubpath();
    };
    for (const Polygon& polygon : area) {
        add(polygon.outer);
        for (const Ring& hole : polygon.holes)
            add(hole);
    }
    return path;
}

}  // namespace

QByteArray SceneToSvg(const Scene& scene, QSize size, const ClipStepThrough* steps, const ViewTransform& view)
{
    const double width = size.width();
    const double height = size.height();
    const Polygon surface{{{0, 0}, {width, 0}, {width, height}, {0, height}}, {}};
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
            painter.fillPath(PainterPathOf(region.area), QColor::fromRgb(region.pixel));
        if (steps != nullptr)
            DrawClipStep(painter, *steps, view);
    }
    return bytes;
}

}  // namespace clipora
