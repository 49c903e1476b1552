#pragma once

#include <initializer_list>
#include <memory>

#include "geometry/polygon_2d.h"

namespace clipora::testing_rings {

// A polygon whose ring links new vertex objects at the given points, in order.
inline std::unique_ptr<Polygon_2D> MakeRing(std::initializer_list<Vector_2D> points)
{
    auto polygon = std::make_unique<Polygon_2D>();
    for (const Vector_2D& p : points)
        polygon->m_vertices.push_back(MakeVertex(p));
    return polygon;
}

}  // namespace clipora::testing_rings
