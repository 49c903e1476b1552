#include "view/refused_edges_overlay.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>

#include "view/draw.h"
#include "view/step_colors.h"
#include "view/view_points.h"

namespace clipora {

namespace {

const QColor REFUSED_EDGE_COLOR(255, 140, 0);
constexpr qreal EDGE_WIDTH = 4.0;
// The label's box sits this far from the edge's middle, across it.
constexpr qreal LABEL_OFFSET = 14.0;
// Past the edges' box, nothing is drawn farther out than this: the halo and the labels.
constexpr int LABEL_REACH = 70;

QString LabelOf(const RefusedEdge& edge) { return QStringLiteral("edge %1").arg(edge.number); }

// The label's centre: a quarter along the edge and off it, on its left as the ring runs,
// so that it covers neither the middle, where two edges that fold or cross often meet,
// nor the number of the other edge.
QPointF LabelCentre(QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF quarter = from + along / 4.0;
    if (length <= 0.0)
        return quarter + QPointF(0.0, -LABEL_OFFSET);
    return quarter + QPointF(along.y(), -along.x()) / length * LABEL_OFFSET;
}

}  // namespace

void DrawRefusedEdges(QPainter& painter, const std::vector<RefusedEdge>& edges, const ViewTransform& view)
{
    if (edges.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPainterPath path;
    for (const RefusedEdge& edge : edges) {
        path.moveTo(ToViewPoint(view, edge.from));
        path.lineTo(ToViewPoint(view, edge.to));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HALO_COLOR, EDGE_WIDTH + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(REFUSED_EDGE_COLOR, EDGE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);

    QFont font = painter.font();
    font.setPointSizeF(8.5);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const RefusedEdge& edge : edges) {
        const QString text = LabelOf(edge);
        const QSizeF size(metrics.horizontalAdvance(text) + 6.0, metrics.height() + 2.0);
        QRectF box(QPointF(), size);
        box.moveCenter(LabelCentre(ToViewPoint(view, edge.from), ToViewPoint(view, edge.to)));
        painter.setPen(QPen(HALO_COLOR, 1.0));
        painter.setBrush(REFUSED_EDGE_COLOR);
        painter.drawRoundedRect(box, 3.0, 3.0);
        painter.setPen(HALO_COLOR);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.restore();
}

QRect RefusedEdgesExtent(const std::vector<RefusedEdge>& edges, const ViewTransform& view)
{
    if (edges.empty())
        return {};
    QRectF box;
    for (const RefusedEdge& edge : edges) {
        const QPointF from = ToViewPoint(view, edge.from);
        const QPointF to = ToViewPoint(view, edge.to);
        box |= QRectF(QPointF(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                      QPointF(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    }
    box.adjust(-LABEL_REACH, -LABEL_REACH, LABEL_REACH, LABEL_REACH);
    // Held to what a surface can address while still in doubles, as a far ring's box
    // would overflow int.
    return QRect(
        QPoint(ToScreenCoordinate(std::floor(box.left())), ToScreenCoordinate(std::floor(box.top()))),
        QPoint(ToScreenCoordinate(std::ceil(box.right())) - 1,
               ToScreenCoordinate(std::ceil(box.bottom())) - 1));
}

}  // namespace clipora
