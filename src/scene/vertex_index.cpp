/*
 * Finds a vertex's place in a ring by object or by position; the first match wins, even ahead of
 * the object itself.
 */
#include "scene/cell_merging.h"

namespace clipora {

int VertexIndex(const Vector_2D& vertex, const Polygon_2D& polygon)
{
    for (std::size_t i = 0; i < polygon.m_vertices.size(); ++i) {
        const Vector_2D* entry = polygon.m_vertices[i].get();
        if (entry == &vertex || Distance(*entry, vertex) < TOLERANCE_2D)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace clipora
