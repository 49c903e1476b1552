#include "scene/cell_merging.h"

namespace clipora {

int MergeAlongEdge(const VertexPtr& vertex, Polygon_2D& a, Polygon_2D& b, const VertexPtr& neighbour)
{
    // In a's cyclic order, end follows start.
    const bool neighbourFirst = a.PrevVertex(*vertex) == neighbour;
    const VertexPtr start = neighbourFirst ? neighbour : vertex;
    const VertexPtr end = neighbourFirst ? vertex : neighbour;

    // Inserting always right after start keeps start's entry in place and makes the
    // run come out in b's order from start to end, round the side away from the edge.
    const auto insertAt = static_cast<std::ptrdiff_t>(a.IndexOfObject(start.get())) + 1;
    const bool backwards = b.NextVertex(*end) == start;

    // start is on b's ring, so the walk meets it within one round; the bound only
    // guards against an edge that b does not have.
    VertexPtr current = end;
    for (std::size_t steps = 0; steps < b.m_vertices.size(); ++steps) {
        const VertexPtr w = backwards ? b.PrevVertex(*current) : b.NextVertex(*current);
        if (VertexIndex(*w, a) < 0)
            a.m_vertices.insert(a.m_vertices.begin() + insertAt, w);
        if (w == start)
            break;
        current = w;
    }
    b.m_tags.emplace_back(TAG_TO_REMOVE);
    return 1;
}

}  // namespace clipora
