#pragma once

#include <QIconEngine>

#include <functional>

namespace clipora {

// An icon drawn by code at whatever size and pixel ratio it is asked for, so it stays
// crisp on any screen. The picture is drawn into a square of `designSize` units.
class PaintedIconEngine : public QIconEngine {
public:
    using Picture = std::function<void(QPainter&)>;

    PaintedIconEngine(double designSize, Picture picture);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QIconEngine* clone() const override;

private:
    double m_designSize;
    Picture m_picture;
};

}  // namespace clipora
