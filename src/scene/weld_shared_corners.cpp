#include "scene/cell_merging.h"

namespace clipora {

void WeldSharedCorners(const Polygon_2D& first, Polygon_2D& second)
{
    for (const VertexPtr& p : first.m_vertices)
        for (VertexPtr& q : second.m_vertices)
            if (q != p && Distance(*p, *q) < TOLERANCE_2D)
                q = p;
}

}  // namespace clipora
