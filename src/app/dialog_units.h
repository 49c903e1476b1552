#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace clipora {

// Converts dialog-template units to pixels for a dialog font: a horizontal unit is a
// quarter of the font's average character width, a vertical unit an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const;

private:
    double m_baseX;
    double m_baseY;
};

}  // namespace clipora
