#include "scene/cell_merging.h"

namespace clipora {

namespace {

// One pass: each untagged child absorbs, in list order, every later untagged child
// it shares an edge with, growing as it goes. Returns the merges made.
int MergePass(Polygon_2D& polygon)
{
    int merges = 0;
    auto& children = polygon.m_children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Polygon_2D& p = *children[i];
        if (HasTag(TAG_TO_REMOVE, p))
            continue;
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            Polygon_2D& q = *children[j];
            VertexPtr vertex;
            VertexPtr neighbour;
            if (!HasTag(TAG_TO_REMOVE, q) && FindSharedEdge(p, q, vertex, neighbour))
                merges += MergeAlongEdge(vertex, p, q, neighbour);
        }
    }
    return merges;
}

}  // namespace

int MergeCells(Polygon_2D& polygon)
{
    // Squares that reach the first one only through squares merged later in a pass
    // are picked up by the next pass.
    int count = 0;
    for (int merges = MergePass(polygon); merges > 0; merges = MergePass(polygon))
        count += merges;

    if (polygon.m_vertices.empty() && !polygon.m_children.empty()) {
        Polygon_2D& first = *polygon.m_children.front();
        polygon.m_vertices = std::move(first.m_vertices);
        first.m_vertices.clear();
        polygon.m_children.erase(polygon.m_children.begin());
    }
    if (count > 0)
        RemoveTaggedChildren(polygon);
    return count;
}

}  // namespace clipora
