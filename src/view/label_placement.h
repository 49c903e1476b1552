#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace clipora {

struct LabelPlace {
    QRectF box;
    // Pushed out past the places next to the mark, so that it needs a leader line to it.
    bool displaced = false;
};

// Where a label of `size` goes beside a mark of `markRadius` at `anchor`: the first of
// eight places around the mark that meets none of `taken` (marks and labels placed
// before), farther out when all eight are taken, or the first place when all are taken.
LabelPlace PlaceLabel(QPointF anchor, qreal markRadius, QSizeF size, const std::vector<QRectF>& taken);

// The leader line of a displaced label: from the mark's rim to the nearest point of the box.
QLineF LeaderLine(QPointF anchor, qreal markRadius, const QRectF& box);

}  // namespace clipora
