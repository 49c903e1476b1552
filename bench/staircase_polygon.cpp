/*
 * Fills a polygon with alternating horizontal and vertical steps along a circle, turned by the
 * angle; a vertexCount of 9 makes 4 steps and at most 8 vertices, and one below 2 leaves it empty.
 */
#include "staircase_polygon.h"

#include <cmath>
#include <numbers>

namespace clipora::bench {

void MakeStaircase(Polygon_2D& polygon, int vertexCount, Vector_2D centre, double radius, double angle)
{
    polygon.Clear();
    const int steps = vertexCount / 2;
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    const auto place = [&](double x, double y) {
        polygon.AppendDistinctVertex(
            MakeVertex(centre.m_x + x * cosA - y * sinA, centre.m_y + x * sinA + y * cosA));
    };
    for (int i = 0; i < steps; ++i) {
        // The quarter offset keeps step points off the axes, where corners would coincide.
        const double t0 = 2.0 * std::numbers::pi * (i + 0.25) / steps;
        const double t1 = 2.0 * std::numbers::pi * (i + 1.25) / steps;
        place(radius * std::cos(t0), radius * std::sin(t0));
        // Shares its y with the vertex before and its x with the first vertex of the next step,
        // which keeps the corners square.
        place(radius * std::cos(t1), radius * std::sin(t0));
    }
}

}  // namespace clipora::bench
