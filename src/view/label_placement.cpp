#include "view/label_placement.h"

#include <array>

namespace clipora {

QRectF PlaceLabel(QPointF anchor, qreal markRadius, QSizeF size, const std::vector<QRectF>& taken)
{
    // A gap of two pixels keeps the label's box off the mark's outline.
    const qreal reach = markRadius + 2.0;
    const qreal w = size.width();
    const qreal h = size.height();
    const std::array<QPointF, 8> corners{{
        {anchor.x() + reach, anchor.y() - reach - h},      // above right
        {anchor.x() + reach, anchor.y() + reach},          // below right
        {anchor.x() - reach - w, anchor.y() - reach - h},  // above left
        {anchor.x() - reach - w, anchor.y() + reach},      // below left
        {anchor.x() + reach, anchor.y() - h / 2},          // right
        {anchor.x() - reach - w, anchor.y() - h / 2},      // left
        {anchor.x() - w / 2, anchor.y() - reach - h},      // above
        {anchor.x() - w / 2, anchor.y() + reach},          // below
    }};
    for (const QPointF& corner : corners) {
        const QRectF place(corner, size);
        bool free = true;
        for (const QRectF& other : taken)
            free = free && !place.intersects(other);
        if (free)
            return place;
    }
    return QRectF(corners[0], size);
}

}  // namespace clipora
