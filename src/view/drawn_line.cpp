/*
 * Thins a polyline while it is built: a skipped point stays pending until a later point replaces
 * it or a move, close or read adds it.
 */
#include "view/drawn_line.h"

namespace clipora {

void DrawnLine::MoveTo(QPointF to)
{
    KeepGiven();
    m_path.moveTo(to);
    m_kept = to;
    m_given = to;
}

void DrawnLine::LineTo(QPointF to)
{
    m_given = to;
    // Measured from the last kept point, so short steps add up: of three 0.1 steps straight on,
    // the third is kept.
    const QPointF step = to - m_kept;
    m_pending = QPointF::dotProduct(step, step) < DRAWN_STEP * DRAWN_STEP;
    if (!m_pending) {
        m_path.lineTo(to);
        m_kept = to;
    }
}

void DrawnLine::Close()
{
    KeepGiven();
    m_path.closeSubpath();
}

const QPainterPath& DrawnLine::Path()
{
    KeepGiven();
    return m_path;
}

void DrawnLine::Clear()
{
    m_path.clear();
    m_pending = false;
}

void DrawnLine::KeepGiven()
{
    if (!m_pending)
        return;
    m_path.lineTo(m_given);
    m_kept = m_given;
    m_pending = false;
}

}  // namespace clipora
