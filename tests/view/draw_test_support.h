#pragma once

#include <QImage>

#include <initializer_list>
#include <memory>
#include <utility>

#include "geometry/color.h"
#include "geometry/polygon_2d.h"
#include "view/qt_color.h"

namespace clipora::testing {

inline constexpr COLORREF TEST_BACKGROUND = 0xDDF5FF;

inline QImage Surface(int width = 200, int height = 200, COLORREF fill = TEST_BACKGROUND)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(fill));
    return image;
}

// The pixel as a COLORREF, so expectations read in the program's own colour values.
inline COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return static_cast<COLORREF>(qRed(rgb)) | (static_cast<COLORREF>(qGreen(rgb)) << 8) |
           (static_cast<COLORREF>(qBlue(rgb)) << 16);
}

inline std::unique_ptr<Polygon_2D> PolygonOf(std::initializer_list<std::pair<double, double>> points)
{
    auto polygon = std::make_unique<Polygon_2D>();
    for (const auto& [x, y] : points)
        polygon->m_vertices.push_back(MakeVertex(x, y));
    return polygon;
}

// NOT-XOR of a pen colour onto a pixel, channel by channel.
constexpr COLORREF NotXor(COLORREF pen, COLORREF pixel) { return ~(pen ^ pixel) & 0xFFFFFF; }

}  // namespace clipora::testing
