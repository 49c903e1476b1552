#include "view/device_context.h"

#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "geometry/polygon_2d.h"
#include "view/hatch_pattern.h"
#include "view/line_pixels.h"
#include "view/mix_pixel.h"
#include "view/polygon_spans.h"
#include "view/qt_color.h"

namespace clipora {

namespace {

Qt::PenStyle QtPenStyleOf(short style)
{
    switch (style) {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    case PS_NULL:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;  // PS_SOLID, PS_INSIDEFRAME and unknown styles
    }
}

int PenWidthOf(const Pen& pen) { return pen.width < 1 ? 1 : pen.width; }  // width 0 is one pixel

QPen QtPenOf(const Pen& pen, const QColor& colour)
{
    // A thin pen leaves out a path's last pixel; a wide one is round at ends and joins.
    const int width = PenWidthOf(pen);
    const bool thin = width == 1;
    return QPen(colour, width, QtPenStyleOf(pen.style), thin ? Qt::FlatCap : Qt::RoundCap,
                thin ? Qt::MiterJoin : Qt::RoundJoin);
}

QRgb PixelOf(COLORREF colour) { return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// The pixels a stroke covers, nonzero where covered and zero between uses (each use
// clears what it read); one for the whole program, grown to the largest stroke so a
// frame allocates nothing. RGB32, because Qt rasterises into it several times faster
// than into 8-bit formats. Drawing runs on the UI thread only.
QImage& CoverageMask(QSize atLeast)
{
    static QImage mask;
    if (mask.width() < atLeast.width() || mask.height() < atLeast.height()) {
        mask = QImage(mask.size().expandedTo(atLeast), QImage::Format_RGB32);
        std::memset(mask.bits(), 0, static_cast<std::size_t>(mask.sizeInBytes()));  // fill() would set alpha
    }
    return mask;
}

// Runs `body` with the mix code as a compile-time constant, so the pixel loops have
// no switch in them.
template <typename Body>
void WithMixCode(int rop2, Body&& body)
{
    switch (rop2) {
    case 1:
        body(std::integral_constant<int, 1>{});
        break;
    case 2:
        body(std::integral_constant<int, 2>{});
        break;
    case 3:
        body(std::integral_constant<int, 3>{});
        break;
    case 4:
        body(std::integral_constant<int, 4>{});
        break;
    case 5:
        body(std::integral_constant<int, 5>{});
        break;
    case 6:
        body(std::integral_constant<int, 6>{});
        break;
    case 7:
        body(std::integral_constant<int, 7>{});
        break;
    case 8:
        body(std::integral_constant<int, 8>{});
        break;
    case 9:
        body(std::integral_constant<int, 9>{});
        break;
    case 10:
        body(std::integral_constant<int, 10>{});
        break;
    case 12:
        body(std::integral_constant<int, 12>{});
        break;
    case 14:
        body(std::integral_constant<int, 14>{});
        break;
    case 15:
        body(std::integral_constant<int, 15>{});
        break;
    case 16:
        body(std::integral_constant<int, 16>{});
        break;
    default:
        body(std::integral_constant<int, R2_COPYPEN>{});
        break;
    }
}

constexpr int NEAR_SURFACE = 4096;

// Fixed-length chunks vectorise where a loop of unknown length would not.
constexpr int MIX_CHUNK = 8;

template <int Code>
void MixSpan(QRgb* target, int count, QRgb pen)
{
    if constexpr (Code == R2_COPYPEN) {
        std::fill_n(target, count, pen);
    } else {
        int x = 0;
        for (; x + MIX_CHUNK <= count; x += MIX_CHUNK) {
            for (int k = 0; k < MIX_CHUNK; ++k)
                target[x + k] = MixPixel(Code, pen, target[x + k]);
        }
        for (; x < count; ++x)
            target[x] = MixPixel(Code, pen, target[x]);
    }
}

// Mixes the covered pixels of a row and clears their coverage; a chunk the stroke
// misses, as most are, is skipped.
template <int Code>
void MixCoveredRow(QRgb* target, QRgb* covered, int count, QRgb pen)
{
    int x = 0;
    for (; x + MIX_CHUNK <= count; x += MIX_CHUNK) {
        QRgb any = 0;
        for (int k = 0; k < MIX_CHUNK; ++k)
            any |= covered[x + k];
        if (any == 0)
            continue;
        for (int k = 0; k < MIX_CHUNK; ++k) {
            const QRgb keep = 0u - static_cast<QRgb>(covered[x + k] == 0);
            target[x + k] = (target[x + k] & keep) | (MixPixel(Code, pen, target[x + k]) & ~keep);
            covered[x + k] = 0;
        }
    }
    for (; x < count; ++x) {
        if (covered[x] != 0)
            target[x] = MixPixel(Code, pen, target[x]);
        covered[x] = 0;
    }
}

}  // namespace

DeviceContext::DeviceContext(QImage& surface) : m_surface(surface), m_painter(&surface), m_rop2(R2_COPYPEN)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
}

int DeviceContext::SetROP2(int rop2) { return std::exchange(m_rop2, rop2); }

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(m_pen, pen); }

Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(m_brush, brush); }

int DeviceContext::SetBkMode(int mode) { return std::exchange(m_bkMode, mode); }

COLORREF DeviceContext::SetBkColor(COLORREF color) { return std::exchange(m_bkColor, color); }

void DeviceContext::Polygon(std::span<const QPoint> points)
{
    if (points.empty() || m_rop2 == R2_NOP)
        return;
    if (m_brush.kind != BrushKind::Null)
        Fill(points);
    Stroke(points, true);
}

void DeviceContext::Polyline(std::span<const QPoint> points)
{
    if (points.empty() || m_rop2 == R2_NOP)
        return;
    Stroke(points, false);
}

void DeviceContext::FillRect(const RECT& rect, COLORREF color)
{
    m_painter.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                       ToQColor(color));
}

// The interior is scan-converted here rather than by Qt: Qt's raster composition modes
// run many times slower than a copy, and its pattern brushes mix their gaps as black.
void DeviceContext::Fill(std::span<const QPoint> points)
{
    const qreal ratio = m_surface.devicePixelRatio();
    std::vector<QPointF> device;
    device.reserve(points.size());
    for (const QPoint& p : points)
        device.push_back(QPointF(p) * ratio);

    const QRgb colour = PixelOf(m_brush.color);
    const QRgb gap = PixelOf(m_bkColor);
    const bool hatched = m_brush.kind == BrushKind::Hatch;
    const bool opaque = m_bkMode == BK_OPAQUE;
    const short style = m_brush.hatchStyle;
    uchar* const bits = m_surface.bits();
    const qsizetype stride = m_surface.bytesPerLine();
    WithMixCode(m_rop2, [&](auto code) {
        ForEachSpan(device, m_surface.rect(), [&](int y, int x0, int x1) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
            if (!hatched) {
                MixSpan<decltype(code)::value>(row + x0, x1 - x0, colour);
                return;
            }
            // The hatch cells lie on the logical pixel grid.
            const int cellY = static_cast<int>(std::floor(y / ratio));
            for (int x = x0; x < x1; ++x) {
                if (HatchCovers(style, static_cast<int>(std::floor(x / ratio)), cellY)) {
                    row[x] = MixPixel(code, colour, row[x]);
                } else if (opaque) {
                    row[x] = MixPixel(code, gap, row[x]);
                }
            }
        });
    });
}

void DeviceContext::Stroke(std::span<const QPoint> points, bool closed)
{
    if (m_pen.style == PS_NULL)
        return;
    const auto stroke = [&](QPainter& painter, const QColor& colour) {
        painter.setPen(QtPenOf(m_pen, colour));
        painter.setBrush(Qt::NoBrush);
        if (closed) {
            painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
        } else {
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
    };
    const bool solid = m_pen.style != PS_DASH && m_pen.style != PS_DOT && m_pen.style != PS_DASHDOT &&
                       m_pen.style != PS_DASHDOTDOT;
    if (m_rop2 == R2_COPYPEN) {
        stroke(m_painter, ToQColor(m_pen.color));
    } else if (solid && PenWidthOf(m_pen) == 1 && m_surface.devicePixelRatio() == 1.0 &&
               NearSurface(points)) {
        MixThinStroke(points, closed);
    } else {
        MixStroke(points, stroke);
    }
}

// Lines are walked pixel by pixel, so one reaching far beyond the surface is left to Qt,
// which clips it first.
bool DeviceContext::NearSurface(std::span<const QPoint> points) const
{
    const QRect near = m_surface.rect().adjusted(-NEAR_SURFACE, -NEAR_SURFACE, NEAR_SURFACE, NEAR_SURFACE);
    return std::all_of(points.begin(), points.end(), [&](const QPoint& p) { return near.contains(p); });
}

// Each segment leaves out its end, so every pixel of the path is mixed once: the
// joins too, and with the closing segment the first vertex.
void DeviceContext::MixThinStroke(std::span<const QPoint> points, bool closed)
{
    const QRgb pen = PixelOf(m_pen.color);
    const auto width = static_cast<unsigned>(m_surface.width());
    const auto height = static_cast<unsigned>(m_surface.height());
    uchar* const bits = m_surface.bits();
    const qsizetype stride = m_surface.bytesPerLine();
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    WithMixCode(m_rop2, [&](auto code) {
        for (std::size_t i = 0; i < segments; ++i) {
            ForEachLinePixel(points[i], points[(i + 1) % points.size()], [&](int x, int y) {
                if (static_cast<unsigned>(x) >= width || static_cast<unsigned>(y) >= height)
                    return;  // negatives wrap
                auto* target = reinterpret_cast<QRgb*>(bits + y * stride) + x;
                *target = MixPixel(code, pen, *target);
            });
        }
    });
}

// Qt rasterises the stroke into the coverage mask, with the surface's transform up to
// whole device pixels, and the mix is applied here.
void DeviceContext::MixStroke(std::span<const QPoint> points,
                              const std::function<void(QPainter&, const QColor&)>& stroke)
{
    const qreal ratio = m_surface.devicePixelRatio();
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(points.size()));
    for (const QPoint& p : points)
        outline << QPointF(p) * ratio;
    const int margin = static_cast<int>(std::ceil(PenWidthOf(m_pen) * ratio)) + 2;
    const QRect area = outline.boundingRect()
                           .toAlignedRect()
                           .adjusted(-margin, -margin, margin, margin)
                           .intersected(m_surface.rect());
    if (area.isEmpty())
        return;

    QImage& mask = CoverageMask(area.size());
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Nothing may land outside the area, which is all that gets cleared again.
        painter.setClipRect(QRect(QPoint(0, 0), area.size()));
        painter.setTransform(QTransform(ratio, 0, 0, ratio, -area.left(), -area.top()));
        stroke(painter, Qt::black);
    }

    const QRgb pen = PixelOf(m_pen.color);
    WithMixCode(m_rop2, [&](auto code) {
        for (int row = 0; row < area.height(); ++row) {
            auto* covered = reinterpret_cast<QRgb*>(mask.scanLine(row));
            auto* target = reinterpret_cast<QRgb*>(m_surface.scanLine(area.top() + row)) + area.left();
            MixCoveredRow<decltype(code)::value>(target, covered, area.width(), pen);
        }
    });
}

}  // namespace clipora
