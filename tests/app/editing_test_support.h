#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>

#include <vector>

#include "app/main_frame.h"
#include "control/input_polygons.h"
#include "control/own_frame.h"
#include "shell_test_support.h"

namespace clipora {

// Where the scene shows polygon i's vertices, rounded to pixels.
inline std::vector<QPoint> ShownRing(std::size_t i)
{
    const Polygon_2D& polygon = TheScene().Input(i);
    std::vector<QPoint> points;
    for (const Vector_2D& p : RingPoints(polygon)) {
        const Vector_2D at = ToView({polygon.m_position, polygon.m_angle}, p);
        points.emplace_back(qRound(at.m_x), qRound(at.m_y));
    }
    return points;
}

// A user's square: three clicks and a double-click on the last corner. A widget gets
// a double-click's presses and releases besides it; QTest sends only the double-click.
// The double-click carries `modifiers`: with Shift it closes the ring only.
inline void DrawSquare(QWidget& view, QPoint topLeft, int side, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(&view, Qt::LeftButton, {}, topLeft);
    QTest::mouseClick(&view, Qt::LeftButton, {}, topLeft + QPoint(side, 0));
    QTest::mouseClick(&view, Qt::LeftButton, {}, topLeft + QPoint(side, side));
    QTest::mouseClick(&view, Qt::LeftButton, {}, topLeft + QPoint(0, side));
    QTest::mouseClick(&view, Qt::LeftButton, modifiers,
                      topLeft + QPoint(1, side));  // the double-click's second press
    QTest::mouseDClick(&view, Qt::LeftButton, modifiers, topLeft + QPoint(1, side));
}

// Draw Polygons, then the red square RED and the blue square BLUE.
inline void DrawTwoSquares(CMainFrame& frame)
{
    PressKey(frame, Qt::Key_D, Qt::ControlModifier);
    DrawSquare(*frame.View(), QPoint(100, 100), 100);
    DrawSquare(*frame.View(), QPoint(150, 150), 100);
}

inline void Drag(QWidget& view, QPoint from, QPoint to)
{
    QTest::mouseMove(&view, from);
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&view, (from + to) / 2);
    QTest::mouseMove(&view, to);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
}

// The two squares drawn, then the red one's top right corner dragged to (50, 150) with the
// button still held: its edges 2 and 4 cross there.
inline void StartCrossingDrag(CMainFrame& frame)
{
    CChildView& view = *frame.View();
    DrawTwoSquares(frame);
    QTest::mouseMove(&view, QPoint(200, 100));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::mouseMove(&view, QPoint(50, 150));
}

// The frame the view shows, as its back buffer holds it.
inline QImage ShownFrame(const CChildView& view)
{
    const qreal ratio = view.devicePixelRatioF();
    return view.BackBufferImage()
        .copy(QRect(QPoint(0, 0), (QSizeF(view.size()) * ratio).toSize()))
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels of a frame in the orange that marks a refused ring's edges.
inline int RefusalMarkPixels(const QImage& frame)
{
    const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    int orange = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            orange += pixels.pixel(x, y) == qRgb(255, 140, 0) ? 1 : 0;
    return orange;
}

// An SVG file drawn by Qt's renderer onto black, at `size`.
inline QImage RenderedSvg(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    if (renderer.isValid()) {
        QPainter painter(&drawn);
        renderer.render(&painter);
    }
    return drawn;
}

// Draw Polygons and the first two corners of the red polygon, left open.
inline void StartRedPolygon(CMainFrame& frame)
{
    PressKey(frame, Qt::Key_D, Qt::ControlModifier);
    QTest::mouseClick(frame.View(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(frame.View(), Qt::LeftButton, {}, QPoint(200, 100));
}

}  // namespace clipora
