#include "scene/remove_redundant_vertices.h"

#include <cmath>

namespace clipora {

namespace {

// True when w, between v and z, coincides with a neighbour or lies on the line
// through v and z; a zero direction makes the sine 0, so w goes.
bool IsRedundant(const Vector_2D& v, const Vector_2D& w, const Vector_2D& z)
{
    if (Distance(v, w) < TOLERANCE_2D || Distance(w, z) < TOLERANCE_2D)
        return true;
    const Vector_2D u = (w - v).Normalized();
    const Vector_2D t = (z - v).Normalized();
    // Both directions start at v, so spikes doubling back along the line go too.
    return std::fabs(t.m_y * u.m_x - t.m_x * u.m_y) < TOLERANCE_2D;
}

// Unlinks the first redundant vertex found scanning from the head; false if none.
bool RemoveFirstRedundant(Polygon_2D& polygon)
{
    for (std::size_t i = 0; i < polygon.m_vertices.size(); ++i) {
        const VertexPtr v = polygon.m_vertices[i];
        const VertexPtr w = polygon.NextVertex(*v);
        const VertexPtr z = polygon.NextVertex(*w);
        if (IsRedundant(*v, *w, *z)) {
            const int at = polygon.IndexOfObject(w.get());
            polygon.m_vertices.erase(polygon.m_vertices.begin() + at);
            return true;
        }
    }
    return false;
}

}  // namespace

void RemoveRedundantVertices(Polygon_2D& polygon)
{
    // Each removal restarts from the head; two vertices are the least a ring keeps.
    while (polygon.m_vertices.size() > 2 && RemoveFirstRedundant(polygon)) {
    }
    for (const auto& child : polygon.m_children)
        RemoveRedundantVertices(*child);
}

}  // namespace clipora
