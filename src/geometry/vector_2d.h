#pragma once

#include <cmath>

namespace clipora {

// The one geometric tolerance: 0.00001 as the nearest float, widened to double
// (9.999999747378752e-06). Points coincide when their distance is strictly less;
// a length counts as non-zero when it is strictly greater.
inline constexpr double TOLERANCE_2D = static_cast<double>(0.00001f);

// A point or a vector of the plane. Used by value everywhere; as a ring vertex
// it lives on the heap and is shared by pointer (see polygon_2d.h).
struct Vector_2D {
    double m_x = 0.0;
    double m_y = 0.0;

    constexpr Vector_2D() = default;
    constexpr explicit Vector_2D(double v) : m_x(v), m_y(v) {}
    constexpr Vector_2D(double x, double y) : m_x(x), m_y(y) {}

    // The unit vector of the same direction, or (0, 0) when the length is not
    // greater than TOLERANCE_2D.
    Vector_2D Normalized() const;
};

constexpr Vector_2D operator+(const Vector_2D& a, const Vector_2D& b)
{
    return {a.m_x + b.m_x, a.m_y + b.m_y};
}
constexpr Vector_2D operator-(const Vector_2D& a, const Vector_2D& b)
{
    return {a.m_x - b.m_x, a.m_y - b.m_y};
}
constexpr Vector_2D operator*(const Vector_2D& v, double s) { return {v.m_x * s, v.m_y * s}; }
// A zero divisor is not guarded: IEEE arithmetic decides the result.
constexpr Vector_2D operator/(const Vector_2D& v, double s) { return {v.m_x / s, v.m_y / s}; }

constexpr double Dot(const Vector_2D& a, const Vector_2D& b) { return a.m_x * b.m_x + a.m_y * b.m_y; }
// z of the 3-D cross product a × b.
constexpr double Cross(const Vector_2D& a, const Vector_2D& b) { return a.m_x * b.m_y - a.m_y * b.m_x; }

// Inline: the clipping walks measure distances in their innermost loops.
inline double Distance(const Vector_2D& a, const Vector_2D& b)
{
    const Vector_2D d = b - a;
    return std::sqrt(d.m_x * d.m_x + d.m_y * d.m_y);
}

// False for points that cannot lie within `reach` of each other: within it, each
// coordinate differs by less, and the box of twice that is far beyond any rounding.
inline bool MayBeWithin(const Vector_2D& a, const Vector_2D& b, double reach)
{
    const double box = 2.0 * reach;
    return (std::fabs(a.m_x - b.m_x) < box) & (std::fabs(a.m_y - b.m_y) < box);
}

// Distance(a, b) < reach, with the box test sparing the square root for most points.
inline bool Within(const Vector_2D& a, const Vector_2D& b, double reach)
{
    return MayBeWithin(a, b, reach) && Distance(a, b) < reach;
}

// Distance(a, b) < TOLERANCE_2D.
inline bool Coincide(const Vector_2D& a, const Vector_2D& b) { return Within(a, b, TOLERANCE_2D); }

inline Vector_2D Vector_2D::Normalized() const
{
    const double length = std::sqrt(m_x * m_x + m_y * m_y);
    if (length > TOLERANCE_2D)
        return *this / length;
    return {};
}

}  // namespace clipora
