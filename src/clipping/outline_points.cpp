/*
 * Copies a polygon's vertices by value into one closed run of points.
 */
#include "clipping/outline_points.h"

namespace clipora {

OutlinePoints OutlineOf(const Polygon_2D& polygon)
{
    OutlinePoints points;
    // Without vertices there is no front() to repeat below.
    if (polygon.m_vertices.empty())
        return points;
    points.reserve(polygon.m_vertices.size() + 1);
    for (const VertexPtr& vertex : polygon.m_vertices)
        points.push_back(*vertex);
    points.push_back(points.front());
    return points;
}

}  // namespace clipora
