#include "view/label_placement.h"

#include <algorithm>
#include <array>

namespace clipora {

namespace {

std::array<QPointF, 8> CornersAround(QPointF anchor, qreal reach, QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    return {{
        {anchor.x() + reach, anchor.y() - reach - h},      // above right
        {anchor.x() + reach, anchor.y() + reach},          // below right
        {anchor.x() - reach - w, anchor.y() - reach - h},  // above left
        {anchor.x() - reach - w, anchor.y() + reach},      // below left
        {anchor.x() + reach, anchor.y() - h / 2},          // right
        {anchor.x() - reach - w, anchor.y() - h / 2},      // left
        {anchor.x() - w / 2, anchor.y() - reach - h},      // above
        {anchor.x() - w / 2, anchor.y() + reach},          // below
    }};
}

}  // namespace

LabelPlace PlaceLabel(QPointF anchor, qreal markRadius, QSizeF size, const std::vector<QRectF>& taken)
{
    // A gap of two pixels keeps the label's box off the mark's outline; where all eight
    // places are taken, the next ring farther out is tried.
    constexpr int RINGS = 3;
    for (int ring = 0; ring < RINGS; ++ring) {
        const qreal reach = markRadius + 2.0 + ring * size.height();
        for (const QPointF& corner : CornersAround(anchor, reach, size)) {
            const QRectF place(corner, size);
            bool free = true;
            for (const QRectF& other : taken)
                free = free && !place.intersects(other);
            if (free)
                return {place, ring > 0};
        }
    }
    return {QRectF(CornersAround(anchor, markRadius + 2.0, size)[0], size), false};
}

QLineF LeaderLine(QPointF anchor, qreal markRadius, const QRectF& box)
{
    const QPointF nearest(std::clamp(anchor.x(), box.left(), box.right()),
                          std::clamp(anchor.y(), box.top(), box.bottom()));
    QLineF line(anchor, nearest);
    if (line.length() > markRadius)
        line.setP1(line.pointAt(markRadius / line.length()));
    return line;
}

}  // namespace clipora
