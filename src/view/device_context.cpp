#include "view/device_context.h"

#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "geometry/polygon_2d.h"
#include "view/hatch_pattern.h"
#include "view/mix_pixel.h"
#include "view/qt_color.h"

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

int PenWidthOf(const Pen& pen) { return pen.width < 1 ? 1 : pen.width; }  // width 0 is one pixel

QPen QtPenOf(const Pen& pen, const QColor& colour) {
    // A thin pen leaves out a path's last pixel; a wide one is round at ends and joins.
    const int width = PenWidthOf(pen);
    const bool thin = width == 1;
    return QPen(colour, width, QtPenStyleOf(pen.style), thin ? Qt::FlatCap : Qt::RoundCap,
                thin ? Qt::MiterJoin : Qt::RoundJoin);
}

QRgb PixelOf(COLORREF colour) { return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// The pixels a shape covers, nonzero where covered and zero between uses (each use
// clears what it read); one for the whole program, grown to the largest shape so a
// frame allocates nothing. RGB32, because Qt rasterises into it several times faster
// than into 8-bit formats. Drawing runs on the UI thread only.
QImage& CoverageMask(QSize atLeast) {
    static QImage mask;
    if (mask.width() < atLeast.width() || mask.height() < atLeast.height()) {
        mask = QImage(mask.size().expandedTo(atLeast), QImage::Format_RGB32);
        std::memset(mask.bits(), 0, static_cast<std::size_t>(mask.sizeInBytes()));  // fill() would set alpha
    }
    return mask;
}

// The device pixels of logical cells, as the hatch grid counts them.
std::vector<int> LogicalCells(int first, int count, qreal ratio) {
    std::vector<int> cells(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        cells[static_cast<std::size_t>(i)] = static_cast<int>(std::floor((first + i) / ratio));
    }
    return cells;
}

// Runs `body` with the mix code as a compile-time constant, so the pixel loop has no
// switch in it.
template <typename Body>
void WithMixCode(int rop2, Body&& body) {
    switch (rop2) {
        case 1: body(std::integral_constant<int, 1>{}); break;
        case 2: body(std::integral_constant<int, 2>{}); break;
        case 3: body(std::integral_constant<int, 3>{}); break;
        case 4: body(std::integral_constant<int, 4>{}); break;
        case 5: body(std::integral_constant<int, 5>{}); break;
        case 6: body(std::integral_constant<int, 6>{}); break;
        case 7: body(std::integral_constant<int, 7>{}); break;
        case 8: body(std::integral_constant<int, 8>{}); break;
        case 9: body(std::integral_constant<int, 9>{}); break;
        case 10: body(std::integral_constant<int, 10>{}); break;
        case 12: body(std::integral_constant<int, 12>{}); break;
        case 14: body(std::integral_constant<int, 14>{}); break;
        case 15: body(std::integral_constant<int, 15>{}); break;
        case 16: body(std::integral_constant<int, 16>{}); break;
        default: body(std::integral_constant<int, R2_COPYPEN>{}); break;
    }
}

constexpr int MIX_CHUNK = 8;

struct HatchRow {
    short style;
    const std::vector<int>& cellX;  // logical cell column of each pixel of the row
    int cellY;
    QRgb lines;
    QRgb gaps;
    bool opaque;
};

// Mixes the covered pixels of a row and clears their coverage. Chunks of a fixed
// length vectorise, and a chunk the shape misses (most of them, for an outline) is skipped.
template <int Code>
void MixRow(QRgb* target, QRgb* covered, int count, QRgb pen) {
    int x = 0;
    for (; x + MIX_CHUNK <= count; x += MIX_CHUNK) {
        QRgb any = 0;
        for (int k = 0; k < MIX_CHUNK; ++k) any |= covered[x + k];
        if (any == 0) continue;
        for (int k = 0; k < MIX_CHUNK; ++k) {
            const QRgb keep = 0u - static_cast<QRgb>(covered[x + k] == 0);
            target[x + k] = (target[x + k] & keep) | (MixPixel(Code, pen, target[x + k]) & ~keep);
            covered[x + k] = 0;
        }
    }
    for (; x < count; ++x) {
        if (covered[x] != 0) target[x] = MixPixel(Code, pen, target[x]);
        covered[x] = 0;
    }
}

// The same through a hatch: hatch pixels in the pen colour, gaps in the background
// colour when opaque, else left alone.
template <int Code>
void MixHatchedRow(QRgb* target, QRgb* covered, int count, const HatchRow& hatch) {
    for (int x = 0; x < count; ++x) {
        if (covered[x] == 0) continue;
        covered[x] = 0;
        if (HatchCovers(hatch.style, hatch.cellX[static_cast<std::size_t>(x)], hatch.cellY)) {
            target[x] = MixPixel(Code, hatch.lines, target[x]);
        } else if (hatch.opaque) {
            target[x] = MixPixel(Code, hatch.gaps, target[x]);
        }
    }
}

}  // namespace

DeviceContext::DeviceContext(QImage& surface) : m_surface(surface), m_painter(&surface), m_rop2(R2_COPYPEN) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
}

int DeviceContext::SetROP2(int rop2) { return std::exchange(m_rop2, rop2); }

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(m_pen, pen); }

Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(m_brush, brush); }

int DeviceContext::SetBkMode(int mode) { return std::exchange(m_bkMode, mode); }

COLORREF DeviceContext::SetBkColor(COLORREF color) { return std::exchange(m_bkColor, color); }

void DeviceContext::Polygon(std::span<const QPoint> points) {
    if (points.empty() || m_rop2 == R2_NOP) return;
    if (m_brush.kind != BrushKind::Null) {
        const auto fill = [&](QPainter& painter, const QColor& colour) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
        };
        if (m_brush.kind == BrushKind::Solid && m_rop2 == R2_COPYPEN) {
            fill(m_painter, ToQColor(m_brush.color));
        } else {
            MixCovered(points, Coverage::Fill, fill);
        }
    }
    Stroke(points, true);
}

void DeviceContext::Polyline(std::span<const QPoint> points) {
    if (points.empty() || m_rop2 == R2_NOP) return;
    Stroke(points, false);
}

void DeviceContext::FillRect(const RECT& rect, COLORREF color) {
    m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), ToQColor(color));
}

void DeviceContext::Stroke(std::span<const QPoint> points, bool closed) {
    if (m_pen.style == PS_NULL) return;
    const auto stroke = [&](QPainter& painter, const QColor& colour) {
        painter.setPen(QtPenOf(m_pen, colour));
        painter.setBrush(Qt::NoBrush);
        if (closed) {
            painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
        } else {
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
    };
    if (m_rop2 == R2_COPYPEN) {
        stroke(m_painter, ToQColor(m_pen.color));
    } else {
        MixCovered(points, Coverage::Stroke, stroke);
    }
}

// Qt's own raster modes run many times slower than a copy, and its pattern brushes
// mix their gaps as black; so Qt only rasterises the shape into a coverage mask,
// with the same transform up to whole device pixels, and the mix is applied here.
void DeviceContext::MixCovered(std::span<const QPoint> points, Coverage coverage,
                               const std::function<void(QPainter&, const QColor&)>& paint) {
    const int penWidth = coverage == Coverage::Stroke ? PenWidthOf(m_pen) : 0;
    const qreal ratio = m_surface.devicePixelRatio();
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& p : points) outline << QPointF(p) * ratio;
    const int margin = static_cast<int>(std::ceil(penWidth * ratio)) + 2;
    const QRect area =
        outline.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin).intersected(m_surface.rect());
    if (area.isEmpty()) return;

    QImage& mask = CoverageMask(area.size());
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Nothing may land outside the area, which is all that gets cleared again.
        painter.setClipRect(QRect(QPoint(0, 0), area.size()));
        painter.setTransform(QTransform(ratio, 0, 0, ratio, -area.left(), -area.top()));
        paint(painter, Qt::black);
    }

    const bool hatched = coverage == Coverage::Fill && m_brush.kind == BrushKind::Hatch;
    const QRgb pen = PixelOf(coverage == Coverage::Fill ? m_brush.color : m_pen.color);
    const std::vector<int> cellX = hatched ? LogicalCells(area.left(), area.width(), ratio) : std::vector<int>();

    WithMixCode(m_rop2, [&](auto code) {
        for (int row = 0; row < area.height(); ++row) {
            auto* covered = reinterpret_cast<QRgb*>(mask.scanLine(row));
            auto* target = reinterpret_cast<QRgb*>(m_surface.scanLine(area.top() + row)) + area.left();
            if (hatched) {
                const int cellY = static_cast<int>(std::floor((area.top() + row) / ratio));
                const HatchRow hatch{m_brush.hatchStyle, cellX, cellY, pen, PixelOf(m_bkColor), m_bkMode == BK_OPAQUE};
                MixHatchedRow<decltype(code)::value>(target, covered, area.width(), hatch);
            } else {
                MixRow<decltype(code)::value>(target, covered, area.width(), pen);
            }
        }
    });
}

}  // namespace clipora
