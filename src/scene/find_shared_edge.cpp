#include "scene/cell_merging.h"

namespace clipora {

bool FindSharedEdge(const Polygon_2D& a, const Polygon_2D& b, VertexPtr& vertex, VertexPtr& neighbour)
{
    for (const VertexPtr& v : a.m_vertices) {
        if (!b.LinksVertex(v.get()))
            continue;
        // Welded corners are one object, so an edge of both rings joins the same two objects.
        const VertexPtr bNext = b.NextVertex(*v);
        const VertexPtr bPrev = b.PrevVertex(*v);
        for (const VertexPtr& end : {a.NextVertex(*v), a.PrevVertex(*v)}) {
            if (end == bNext || end == bPrev) {
                vertex = v;
                neighbour = end;
                return true;
            }
        }
    }
    return false;
}

}  // namespace clipora
