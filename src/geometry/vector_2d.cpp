/*
 * Computes lengths from the root of summed squares, testing against the tolerance before dividing
 * so that tiny vectors become zero.
 */
#include "geometry/vector_2d.h"

#include <cmath>

namespace clipora {

Vector_2D Vector_2D::Normalized() const
{
    const double length = std::sqrt(m_x * m_x + m_y * m_y);
    if (length > TOLERANCE_2D)
        return *this / length;
    return {};
}

double Distance(const Vector_2D& a, const Vector_2D& b)
{
    const Vector_2D d = b - a;
    return std::sqrt(d.m_x * d.m_x + d.m_y * d.m_y);
}

}  // namespace clipora
