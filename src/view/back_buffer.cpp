#include "view/back_buffer.h"

#include <cmath>

#include "view/qt_color.h"
#include "view/render_scene.h"

namespace clipora {

QSize DevicePixelsOf(QSize logicalSize, qreal ratio)
{
    return QSize(static_cast<int>(std::ceil(logicalSize.width() * ratio)),
                 static_cast<int>(std::ceil(logicalSize.height() * ratio)));
}

void BackBuffer::Allocate(QSize devicePixels, qreal ratio)
{
    if (devicePixels.isEmpty()) {
        Release();
        return;
    }
    Reallocate(devicePixels, ratio);
}

bool BackBuffer::Cover(QSize logicalSize, qreal ratio)
{
    const QSize needed = DevicePixelsOf(logicalSize, ratio);
    const QSize current = m_image.size();
    if (needed.width() > current.width() || needed.height() > current.height()) {
        Reallocate(current.expandedTo(needed), ratio);
        return true;
    }
    if (m_image.devicePixelRatio() != ratio) {
        // What was drawn at the old ratio lies elsewhere in device pixels now.
        m_image.setDevicePixelRatio(ratio);
        m_image.fill(ToQColor(BACKGROUND_COLOR));
        return true;
    }
    return false;
}

void BackBuffer::Reallocate(QSize devicePixels, qreal ratio)
{
    m_image = QImage(devicePixels, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(ratio);
    // Never shows garbage, even where a frame has not rendered yet.
    m_image.fill(ToQColor(BACKGROUND_COLOR));
}

}  // namespace clipora
