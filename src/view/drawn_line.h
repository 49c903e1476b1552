#pragma once

#include <QPainterPath>
#include <QPointF>

namespace clipora {

// A path of polylines as they are drawn: a point within DRAWN_STEP logical pixels of the
// last one kept adds nothing a pixel shows and is left out, but the last point of every
// polyline is kept. A ring of 200 000 vertices then costs what its length in pixels does,
// while a ring whose edges are longer than the step keeps every vertex.
class DrawnLine {
public:
    static constexpr qreal DRAWN_STEP = 0.25;

    void MoveTo(QPointF to);
    // Goes on from the last point given.
    void LineTo(QPointF to);
    // Closes the polyline begun last.
    void Close();
    // The last point given, kept or not.
    QPointF LastGiven() const { return m_given; }
    bool IsEmpty() const { return m_path.isEmpty(); }
    // The path with every polyline ended at its own last point.
    const QPainterPath& Path();
    void Clear();

private:
    void KeepGiven();

    QPainterPath m_path;
    QPointF m_kept;          // the last point the path holds
    QPointF m_given;         // the last point given
    bool m_pending = false;  // whether m_given is left out so far
};

}  // namespace clipora
