#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace clipora {

// Where a label of `size` goes beside a mark of `markRadius` at `anchor`: the first of
// eight places around the mark that meets none of `taken` (marks and labels placed
// before), or the first place when all are taken.
QRectF PlaceLabel(QPointF anchor, qreal markRadius, QSizeF size, const std::vector<QRectF>& taken);

}  // namespace clipora
