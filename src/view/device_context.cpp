#include "view/device_context.h"

#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <vector>

#include "geometry/polygon_2d.h"
#include "view/hatch_pattern.h"
#include "view/qt_color.h"
#include "view/raster_op.h"

namespace clipora {

namespace {

Qt::PenStyle QtPenStyleOf(short style) {
    switch (style) {
        case PS_DASH: return Qt::DashLine;
        case PS_DOT: return Qt::DotLine;
        case PS_DASHDOT: return Qt::DashDotLine;
        case PS_DASHDOTDOT: return Qt::DashDotDotLine;
        case PS_NULL: return Qt::NoPen;
        default: return Qt::SolidLine;  // PS_SOLID, PS_INSIDEFRAME and unknown styles
    }
}

QPen QtPenOf(const Pen& pen) {
    // Width 0 is one pixel; a thin pen leaves out a path's last pixel, a wide one is round.
    const int width = pen.width < 1 ? 1 : pen.width;
    const bool thin = width == 1;
    return QPen(ToQColor(pen.color), width, QtPenStyleOf(pen.style), thin ? Qt::FlatCap : Qt::RoundCap,
                thin ? Qt::MiterJoin : Qt::RoundJoin);
}

// The device pixel of `x` in logical pixels; hatch cells follow the logical grid.
std::vector<int> LogicalCells(int first, int count, qreal ratio) {
    std::vector<int> cells(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        cells[static_cast<std::size_t>(i)] = static_cast<int>(std::floor((first + i) / ratio));
    }
    return cells;
}

}  // namespace

DeviceContext::DeviceContext(QImage& surface) : m_surface(surface), m_painter(&surface), m_rop2(R2_COPYPEN) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setCompositionMode(CompositionModeOf(m_rop2));
}

int DeviceContext::SetROP2(int rop2) {
    const int previous = m_rop2;
    m_rop2 = rop2;
    m_painter.setCompositionMode(CompositionModeOf(rop2));
    return previous;
}

Pen DeviceContext::SelectPen(const Pen& pen) {
    const Pen previous = m_pen;
    m_pen = pen;
    return previous;
}

Brush DeviceContext::SelectBrush(const Brush& brush) {
    const Brush previous = m_brush;
    m_brush = brush;
    return previous;
}

int DeviceContext::SetBkMode(int mode) {
    const int previous = m_bkMode;
    m_bkMode = mode;
    return previous;
}

COLORREF DeviceContext::SetBkColor(COLORREF color) {
    const COLORREF previous = m_bkColor;
    m_bkColor = color;
    return previous;
}

void DeviceContext::Polygon(std::span<const QPoint> points) {
    if (points.empty()) return;
    switch (m_brush.kind) {
        case BrushKind::Solid: FillSolid(points, m_brush.color); break;
        case BrushKind::Hatch: FillHatched(points); break;
        case BrushKind::Null: break;
    }
    Stroke(points, true);
}

void DeviceContext::Polyline(std::span<const QPoint> points) { Stroke(points, false); }

void DeviceContext::FillRect(const RECT& rect, COLORREF color) {
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), ToQColor(color));
    m_painter.setCompositionMode(CompositionModeOf(m_rop2));
}

void DeviceContext::FillSolid(std::span<const QPoint> points, COLORREF color) {
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(ToQColor(color));
    m_painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

// A pattern brush under a raster mode would treat the gaps as black and mix them
// too; instead the polygon is mixed in the line colour (and, when opaque, in the
// background colour) on copies of the covered area, and only the hatch pixels (or
// gap pixels) are taken over. Outside the polygon the copies equal the surface.
void DeviceContext::FillHatched(std::span<const QPoint> points) {
    const qreal ratio = m_surface.devicePixelRatio();
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& p : points) outline << QPointF(p) * ratio;
    const QRect area = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1).intersected(m_surface.rect());
    if (area.isEmpty()) return;

    const QTransform toArea(ratio, 0, 0, ratio, -area.left(), -area.top());
    const auto mixedCopy = [&](COLORREF color) {
        QImage copy = m_surface.copy(area);
        copy.setDevicePixelRatio(1.0);
        QPainter painter(&copy);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setTransform(toArea);
        painter.setCompositionMode(CompositionModeOf(m_rop2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(color));
        painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
        return copy;
    };
    const QImage lines = mixedCopy(m_brush.color);
    const bool opaque = m_bkMode == BK_OPAQUE;
    const QImage gaps = opaque ? mixedCopy(m_bkColor) : QImage();

    const std::vector<int> cellX = LogicalCells(area.left(), area.width(), ratio);
    const std::vector<int> cellY = LogicalCells(area.top(), area.height(), ratio);
    for (int row = 0; row < area.height(); ++row) {
        auto* target = reinterpret_cast<QRgb*>(m_surface.scanLine(area.top() + row)) + area.left();
        const auto* line = reinterpret_cast<const QRgb*>(lines.constScanLine(row));
        const auto* gap = opaque ? reinterpret_cast<const QRgb*>(gaps.constScanLine(row)) : nullptr;
        const int y = cellY[static_cast<std::size_t>(row)];
        for (int column = 0; column < area.width(); ++column) {
            if (HatchCovers(m_brush.hatchStyle, cellX[static_cast<std::size_t>(column)], y)) {
                target[column] = line[column];
            } else if (gap != nullptr) {
                target[column] = gap[column];
            }
        }
    }
}

void DeviceContext::Stroke(std::span<const QPoint> points, bool closed) {
    if (m_pen.style == PS_NULL || points.empty()) return;
    m_painter.setPen(QtPenOf(m_pen));
    m_painter.setBrush(Qt::NoBrush);
    if (closed) {
        m_painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    } else {
        m_painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
}

}  // namespace clipora
