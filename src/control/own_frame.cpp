/*
 * Carries points between a polygon's own frame and the view; ToOwn takes off the position first
 * and then turns back, undoing ToView in reverse order.
 */
#include "control/own_frame.h"

#include <cmath>

namespace clipora {

Vector_2D ToView(const OwnFrame& frame, Vector_2D local)
{
    const double c = std::cos(frame.angle);
    const double s = std::sin(frame.angle);
    // At 90 degrees about (10, 10), the local point (1, 0) lands on (10, 9), upwards on screen.
    return {frame.position.m_x + local.m_x * c + local.m_y * s,
            frame.position.m_y - local.m_x * s + local.m_y * c};
}

Vector_2D ToOwn(const OwnFrame& frame, Vector_2D view)
{
    const double c = std::cos(frame.angle);
    const double s = std::sin(frame.angle);
    const Vector_2D d = view - frame.position;
    return {d.m_x * c - d.m_y * s, d.m_x * s + d.m_y * c};
}

}  // namespace clipora
