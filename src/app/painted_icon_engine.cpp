/*
 * Renders a stored drawing callback as an icon: both pixmap calls go through paint(), which maps
 * the callback's design units onto the target rectangle.
 */
#include "app/painted_icon_engine.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace clipora {

PaintedIconEngine::PaintedIconEngine(double designSize, Picture picture)
    : m_designSize(designSize), m_picture(std::move(picture))
{
}

void PaintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    const double side = std::min(rect.width(), rect.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Centres the square along the longer side: a 40 by 24 rectangle gives side 24 and an origin
    // shifted 8 right, and a design size of 16 then scales by 1.5.
    painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
    painter->scale(side / m_designSize, side / m_designSize);
    if (mode == QIcon::Disabled) {
        painter->setOpacity(0.35);
    }
    m_picture(*painter);
    painter->restore();
}

QPixmap PaintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// `size` arrives in device pixels already; `scale` only labels the result.
QPixmap PaintedIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    QPixmap result(size);
    result.fill(Qt::transparent);
    {
        // The painter ends with this block, before the pixmap is labelled; painting at ratio 1
        // keeps the rectangle in device pixels.
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), result.size()), mode, state);
    }
    result.setDevicePixelRatio(scale);
    return result;
}

QIconEngine* PaintedIconEngine::clone() const { return new PaintedIconEngine(m_designSize, m_picture); }

}  // namespace clipora
