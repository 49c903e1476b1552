/*
 * Paints the icons as vector drawings instead of loading images. Each public function wraps a
 * drawing routine in a PaintedIconEngine, together with the side of the square its coordinates are
 * laid out on: 32 for the application's icon, 16 for the others. The routines only draw on the
 * painter they are given and keep no state between calls.
 */
#include "app/app_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "app/painted_icon_engine.h"

namespace clipora {

namespace {

QPolygonF Outline(std::initializer_list<QPointF> corners) { return QPolygonF(QList<QPointF>(corners)); }

void DrawAppPicture(QPainter& painter)
{
    const QPolygonF red = Outline({{3, 5}, {20, 5}, {20, 13}, {24, 13}, {24, 24}, {3, 24}});
    const QPolygonF blue = Outline({{12, 10}, {29, 10}, {29, 28}, {8, 28}, {8, 18}, {12, 18}});
    // The overlap is written out by hand, not computed: the corners (20, 13) and (24, 13) are
    // red's notch, (8, 18) and (12, 18) blue's. Moving a corner of red or blue means changing this
    // outline too.
    const QPolygonF both =
        Outline({{12, 10}, {20, 10}, {20, 13}, {24, 13}, {24, 24}, {8, 24}, {8, 18}, {12, 18}});

    painter.setPen(QPen(QColor(0xD0, 0x10, 0x10), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(0xF4, 0x9A, 0x9A));
    painter.drawPolygon(red);
    painter.setPen(QPen(QColor(0x10, 0x30, 0xD0), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(0x9A, 0xAE, 0xF4));
    painter.drawPolygon(blue);
    painter.setPen(QPen(QColor(0xFF, 0x00, 0xFF), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(0xFF, 0xFF, 0x00));
    painter.drawPolygon(both);
}

void DrawPlayPicture(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0x2E, 0x9D, 0x3A));
    painter.drawPolygon(Outline({{4.5, 2.5}, {13.5, 8}, {4.5, 13.5}}));
}

void DrawHelpPicture(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x0D, 0x47, 0xA1), 0.8));
    painter.setBrush(QColor(0x1E, 0x70, 0xD8));
    painter.drawEllipse(QRectF(1, 1, 14, 14));

    // The question mark is a path scaled into the circle, so it does not depend on
    // the glyph's hinting at small sizes.
    QFont font;
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    // Brings the mark to 9.5 units high whatever the font's glyph measures: a box 76 high gives
    // 0.125.
    const double scale = 9.5 / box.height();
    // The last transform acts first on the path: its centre moves to the origin, is scaled there
    // and lands at (8, 8), the circle's centre. The transforms stay on the painter, so the mark
    // has to be drawn last.
    painter.translate(8.0, 8.0);
    painter.scale(scale, scale);
    painter.translate(-box.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(mark);
}

// A step forward: a triangle against a bar, over the green mark of an entry.
void DrawStepPicture(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x8A, 0x45, 0x00), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xFF, 0x80, 0x00));
    painter.drawPolygon(Outline({{2.5, 2.5}, {10.5, 8}, {2.5, 13.5}}));
    painter.drawRect(QRectF(11.5, 2.5, 2.5, 11));
    painter.setPen(QPen(Qt::black, 0.8));
    painter.setBrush(QColor(0x00, 0xA0, 0x00));
    painter.drawEllipse(QRectF(3.0, 6.0, 4.0, 4.0));
}

QPainterPath OperationArea(SceneOperation operation, const QPainterPath& red, const QPainterPath& blue)
{
    switch (operation) {
    case SceneOperation::Intersection:
        return red.intersected(blue);
    case SceneOperation::Union:
        return red.united(blue);
    case SceneOperation::RedMinusBlue:
        return red.subtracted(blue);
    case SceneOperation::BlueMinusRed:
        return blue.subtracted(red);
    case SceneOperation::ExclusiveOr:
        // What either square covers, less the part both cover.
        return red.united(blue).subtracted(red.intersected(blue));
    }
    return {};
}

void DrawOperationPicture(QPainter& painter, SceneOperation operation)
{
    // The squares span 1.5 to 10.5 and 5.5 to 14.5 on both axes, so they overlap in a 5 by 5
    // square.
    QPainterPath red;
    red.addRect(QRectF(1.5, 1.5, 9, 9));
    QPainterPath blue;
    blue.addRect(QRectF(5.5, 5.5, 9, 9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xE0, 0x00));
    painter.drawPath(OperationArea(operation, red, blue));
    // The outlines come after the fill and without a brush, so both squares stay visible whole
    // over the yellow area.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xD0, 0x10, 0x10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(red);
    painter.setPen(QPen(QColor(0x10, 0x30, 0xD0), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(blue);
}

}  // namespace

QIcon AppIcon() { return QIcon(new PaintedIconEngine(32.0, DrawAppPicture)); }

QIcon PlayIcon() { return QIcon(new PaintedIconEngine(16.0, DrawPlayPicture)); }

QIcon HelpIcon() { return QIcon(new PaintedIconEngine(16.0, DrawHelpPicture)); }

QIcon StepIcon() { return QIcon(new PaintedIconEngine(16.0, DrawStepPicture)); }

QIcon OperationIcon(SceneOperation operation)
{
    // Captures the operation by value, since the drawing can happen after this function has
    // returned.
    return QIcon(new PaintedIconEngine(
        16.0, [operation](QPainter& painter) { DrawOperationPicture(painter, operation); }));
}

}  // namespace clipora
