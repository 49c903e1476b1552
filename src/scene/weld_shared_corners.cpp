#include "scene/cell_merging.h"

namespace clipora {

void WeldSharedCorners(const Polygon_2D& first, Polygon_2D& second)
{
    for (const VertexPtr& p : first.m_vertices)
        for (VertexPtr& q : second.m_vertices)
            if (q != p && Distance(*p, *q) < TOLERANCE_2D)
                q = p;
}

void WeldChildren(Polygon_2D& polygon)
{
    // Earlier squares win, so each corner ends up as the earliest square's object.
    const auto& children = polygon.m_children;
    for (std::size_t i = 0; i < children.size(); ++i)
        for (std::size_t j = i + 1; j < children.size(); ++j)
            WeldSharedCorners(*children[i], *children[j]);
}

}  // namespace clipora
