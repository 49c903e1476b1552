/*
 * Converts between Polygon_2D rings and plain coordinate lists, so that tests can write rings as
 * literals and compare them whole.
 */
#pragma once

#include <iomanip>
#include <memory>
#include <ostream>
#include <vector>

#include "geometry/polygon_2d.h"

namespace clipora::testing_rings {

// Ring coordinates as plain points, for comparing whole rings in one expectation.
struct Point {
    double x;
    double y;
    // Exact equality, with no tolerance.
    bool operator==(const Point&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Point& p)
{
    // Seventeen digits tell any two different finite doubles apart, so a failed comparison does
    // not print two points that look equal.
    return out << std::setprecision(17) << "(" << p.x << ", " << p.y << ")";
}

using Points = std::vector<Point>;

inline Points RingOf(const Polygon_2D& polygon)
{
    Points points;
    for (const VertexPtr& v : polygon.m_vertices)
        points.push_back({v->m_x, v->m_y});
    return points;
}

inline std::unique_ptr<Polygon_2D> MakeRing(const Points& points)
{
    auto polygon = std::make_unique<Polygon_2D>();
    for (const Point& p : points)
        polygon->m_vertices.push_back(MakeVertex(p.x, p.y));
    return polygon;
}

}  // namespace clipora::testing_rings
