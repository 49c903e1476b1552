/*
 * Measures a font once, then turns dialog units into whole pixels, scaling and rounding each value
 * on its own.
 */
#include "app/dialog_units.h"

#include <QFontMetricsF>

#include <cmath>

namespace clipora {

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The average width of the 52 Latin letters, as dialog templates measure it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_baseX = metrics.horizontalAdvance(letters) / letters.size();
    m_baseY = metrics.height();
}

// With an average width of 7 pixels, 50 units come to 50 * 7 / 4 = 87.5, which lround takes up to
// 88.
int DialogUnits::X(int units) const { return static_cast<int>(std::lround(units * m_baseX / 4.0)); }

int DialogUnits::Y(int units) const { return static_cast<int>(std::lround(units * m_baseY / 8.0)); }

QRect DialogUnits::Rect(int x, int y, int width, int height) const
{
    return QRect(X(x), Y(y), X(width), Y(height));
}

QSize DialogUnits::Size(int width, int height) const { return QSize(X(width), Y(height)); }

}  // namespace clipora
