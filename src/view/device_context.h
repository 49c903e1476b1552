#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <functional>
#include <span>

#include "geometry/rect.h"
#include "view/pen_and_brush.h"

namespace clipora {

// A drawing surface in the manner of a GDI device context, over a QImage of
// Format_RGB32: a mix mode, a selected pen and brush and a background mode, kept
// until changed; every setter returns the previous value so a caller can restore it.
// Coordinates are the surface's logical pixels (its device pixel ratio applies).
// The image must outlive the context and be painted by nothing else meanwhile.
class DeviceContext {
public:
    explicit DeviceContext(QImage& surface);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    int SetROP2(int rop2);
    int GetROP2() const { return m_rop2; }
    Pen SelectPen(const Pen& pen);
    const Pen& SelectedPen() const { return m_pen; }
    Brush SelectBrush(const Brush& brush);
    const Brush& SelectedBrush() const { return m_brush; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    COLORREF SetBkColor(COLORREF color);

    // The interior with the brush (even-odd rule), then the closed outline with the
    // pen, both under the mix mode: the top and left outline pixels get both passes.
    void Polygon(std::span<const QPoint> points);
    // The open path with the pen, in one pass so no join is painted twice.
    void Polyline(std::span<const QPoint> points);
    // Fills [left, right) x [top, bottom) with the colour whatever the mix mode.
    void FillRect(const RECT& rect, COLORREF color);

private:
    void Stroke(std::span<const QPoint> points, bool closed);
    void Fill(std::span<const QPoint> points);
    bool NearSurface(std::span<const QPoint> points) const;
    void MixThinStroke(std::span<const QPoint> points, bool closed);
    void MixStroke(std::span<const QPoint> points,
                   const std::function<void(QPainter&, const QColor&)>& stroke);

    QImage& m_surface;
    QPainter m_painter;
    int m_rop2;
    Pen m_pen;
    Brush m_brush;
    int m_bkMode = BK_OPAQUE;
    COLORREF m_bkColor = COLOR_WHITE;
};

}  // namespace clipora
