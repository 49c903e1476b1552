#pragma once

#include <QImage>
#include <QSize>

namespace clipora {

// The off-screen image every frame is rendered into: allocated once, as large as the
// screen in device pixels, and grown only when a client area no longer fits.
class BackBuffer {
public:
    // A buffer of `devicePixels` for the given device pixel ratio; empty sizes wait
    // for the first Cover.
    void Allocate(QSize devicePixels, qreal ratio);
    // Makes the buffer cover a client area of `logicalSize` at `ratio`, growing it
    // (never shrinking) where it falls short; the picture is drawn at that ratio.
    // True when the buffer was cleared to the background on the way.
    bool Cover(QSize logicalSize, qreal ratio);
    void Release() { m_image = QImage(); }

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

private:
    void Reallocate(QSize devicePixels, qreal ratio);

    QImage m_image;
};

// The device pixels a logical size takes at a ratio, rounded up.
QSize DevicePixelsOf(QSize logicalSize, qreal ratio);

}  // namespace clipora
