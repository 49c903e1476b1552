#include "view/draw.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <vector>

#include "view/pen_and_brush.h"

namespace clipora {

namespace {

// Wider than any screen, narrow enough that the rasteriser's fixed-point maths holds.
constexpr double SCREEN_COORDINATE_LIMIT = 134217727.0;  // 2^27 - 1

// The screen points of the polygon being drawn. One buffer for every call: a parent's
// points are done with before its children are drawn, and it grows to the longest
// ring once instead of allocating each frame. Drawing runs on the UI thread only.
std::vector<QPoint>& ScreenPoints()
{
    static std::vector<QPoint> points;
    return points;
}

void PlaceVertices(const Polygon_2D& polygon, Vector_2D viewScale, Vector_2D offset, double angle,
                   double scaleX, double scaleY, std::vector<QPoint>& points)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    points.clear();
    for (const VertexPtr& vertex : polygon.m_vertices) {
        const double x = vertex->m_x;
        const double y = vertex->m_y;
        // y grows downwards, so the local x axis turns to (cos a, -sin a): counter-clockwise on screen.
        const double screenX = (x * scaleX * c + offset.m_x + y * scaleY * s) * viewScale.m_x;
        const double screenY = (offset.m_y - x * scaleX * s + y * scaleY * c) * viewScale.m_y;
        points.emplace_back(ToScreenCoordinate(screenX), ToScreenCoordinate(screenY));
    }
}

void PaintOpenOutline(const Polygon_2D& polygon, DeviceContext& dc, const std::vector<QPoint>& points)
{
    const Pen previousPen = dc.SelectPen({polygon.m_lineStyle, polygon.m_lineWidth, polygon.m_lineColor});
    if (polygon.m_lineWidth != 0)
        dc.Polyline(points);
    dc.SelectPen(previousPen);
}

// Holes, or further parts of the same fill: an input of several rings has both.
bool HasOwnRings(const Polygon_2D& polygon)
{
    return std::any_of(polygon.m_children.begin(), polygon.m_children.end(),
                       [](const auto& child) { return IsRingOfParent(*child); });
}

// The ring and its holes as one closed run of points: each hole is reached from the
// ring's first point and left back to it along the same segment, so the two passes
// cancel under the even-odd fill and the holes stay open. A further part outside the
// ring is joined the same way and filled as a ring of its own.
std::vector<QPoint> BridgedRings(const std::vector<QPoint>& ring,
                                 const std::vector<std::vector<QPoint>>& holes)
{
    std::vector<QPoint> points = ring;
    for (const std::vector<QPoint>& hole : holes) {
        if (hole.empty())
            continue;
        points.push_back(ring.front());
        points.insert(points.end(), hole.begin(), hole.end());
        points.push_back(hole.front());
    }
    if (!holes.empty())
        points.push_back(ring.front());
    return points;
}

// The fill with the holes left open, then every ring's outline in the polygon's pen, each
// further ring in its own line style: a ring at fault shows dashed among solid ones.
void PaintWithHoles(const Polygon_2D& polygon, DeviceContext& dc, const std::vector<QPoint>& ring,
                    const std::vector<std::vector<QPoint>>& holes, const std::vector<short>& holeStyles)
{
    const Brush previousBrush = dc.SelectBrush(Brush::Solid(polygon.m_fillColor));
    const Pen previousPen = dc.SelectPen({PS_NULL, 0, polygon.m_lineColor});
    dc.Polygon(BridgedRings(ring, holes));
    dc.SelectBrush(Brush::Null());
    dc.SelectPen({polygon.m_lineStyle, polygon.m_lineWidth, polygon.m_lineColor});
    dc.Polygon(ring);
    for (std::size_t k = 0; k < holes.size(); ++k) {
        dc.SelectPen({holeStyles[k], polygon.m_lineWidth, polygon.m_lineColor});
        dc.Polygon(holes[k]);
    }
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
}

// The hatch pass draws with the pen the caller had selected, so the polygon gets
// that outline over its own.
void PaintFilled(const Polygon_2D& polygon, DeviceContext& dc, const std::vector<QPoint>& points)
{
    const Brush previousBrush = dc.SelectBrush(Brush::Solid(polygon.m_fillColor));
    const Pen previousPen = dc.SelectPen({polygon.m_lineStyle, polygon.m_lineWidth, polygon.m_lineColor});
    dc.Polygon(points);
    dc.SelectPen(previousPen);
    dc.SelectBrush(previousBrush);
    if (polygon.m_fillStyle != FILL_SOLID) {
        const int previousBkMode = dc.SetBkMode(BK_TRANSPARENT);
        const Brush previous = dc.SelectBrush(Brush::Hatch(polygon.m_fillStyle, polygon.m_lineColor));
        dc.Polygon(points);
        dc.SelectBrush(previous);
        dc.SetBkMode(previousBkMode);
    }
}

// Half the widest pen, rounded up, and a pixel for the rasteriser's rounding on each side.
int PenMargin(const Polygon_2D& polygon) { return std::max<int>(polygon.m_lineWidth, 1) / 2 + 2; }

}  // namespace

std::vector<QPoint> PlacedVertices(const Polygon_2D& polygon, Vector_2D viewScale, Vector_2D offset,
                                   double angle, double scaleX, double scaleY)
{
    std::vector<QPoint> points;
    PlaceVertices(polygon, viewScale, offset, angle, scaleX, scaleY, points);
    return points;
}

int ToScreenCoordinate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value > SCREEN_COORDINATE_LIMIT)
        return static_cast<int>(SCREEN_COORDINATE_LIMIT);
    if (value < -SCREEN_COORDINATE_LIMIT)
        return -static_cast<int>(SCREEN_COORDINATE_LIMIT);
    return static_cast<int>(value);  // truncates toward zero
}

void Draw(const Polygon_2D& polygon, DeviceContext& dc, Vector_2D viewScale, Vector_2D offset,
          double parentAngle, double parentScaleX, double parentScaleY)
{
    const double angle = polygon.m_angle + parentAngle;
    const double scaleX = polygon.m_scaleX * parentScaleX;
    const double scaleY = polygon.m_scaleY * parentScaleY;

    if (polygon.m_vertices.size() >= 2) {
        std::vector<QPoint>& points = ScreenPoints();
        PlaceVertices(polygon, viewScale, offset, angle, scaleX, scaleY, points);
        const int previousRop2 = dc.SetROP2(polygon.m_drawMode);
        if (polygon.m_fillStyle == FILL_OUTLINE_ONLY) {
            PaintOpenOutline(polygon, dc, points);
        } else if (HasOwnRings(polygon)) {
            // Kept apart from the shared buffer, which belongs to whichever Draw runs.
            const std::vector<QPoint> ring = points;
            std::vector<std::vector<QPoint>> holes;
            std::vector<short> holeStyles;
            for (const auto& child : polygon.m_children) {
                if (IsRingOfParent(*child)) {
                    holes.push_back(PlacedVertices(*child, viewScale, offset, angle, scaleX, scaleY));
                    holeStyles.push_back(child->m_lineStyle);
                }
            }
            PaintWithHoles(polygon, dc, ring, holes, holeStyles);
        } else {
            PaintFilled(polygon, dc, points);
        }
        dc.SetROP2(previousRop2);
    }

    for (const auto& child : polygon.m_children) {
        if (!IsRingOfParent(*child))
            Draw(*child, dc, viewScale, offset, angle, scaleX, scaleY);
    }
}

QRect DrawnExtent(const Polygon_2D& polygon, Vector_2D viewScale, Vector_2D offset, double parentAngle,
                  double parentScaleX, double parentScaleY)
{
    const double angle = polygon.m_angle + parentAngle;
    const double scaleX = polygon.m_scaleX * parentScaleX;
    const double scaleY = polygon.m_scaleY * parentScaleY;
    QRect extent;
    if (polygon.m_vertices.size() >= 2) {
        std::vector<QPoint>& points = ScreenPoints();
        PlaceVertices(polygon, viewScale, offset, angle, scaleX, scaleY, points);
        int left = points.front().x(), right = left, top = points.front().y(), bottom = top;
        for (const QPoint& p : points) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        const int margin = PenMargin(polygon);
        extent = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin);
    }
    for (const auto& child : polygon.m_children) {
        extent |= DrawnExtent(*child, viewScale, offset, angle, scaleX, scaleY);
    }
    return extent;
}

}  // namespace clipora
