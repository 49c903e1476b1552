#include "scene/remove_redundant_vertices.h"

#include <cmath>

namespace clipora {

namespace {

// True when w, between v and z, coincides with a neighbour or lies on the line
// through v and z.
bool IsRedundant(const Vector_2D& v, const Vector_2D& w, const Vector_2D& z)
{
    return Distance(v, w) < TOLERANCE_2D || Distance(w, z) < TOLERANCE_2D || LiesOnLine(v, w, z);
}

// Unlinks the first redundant vertex found scanning from the head, stepping with the
// position-matching NextVertex, which a ring with coinciding entries needs; false if none.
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

bool LiesOnLine(const Vector_2D& v, const Vector_2D& w, const Vector_2D& z)
{
    const Vector_2D u = (w - v).Normalized();
    const Vector_2D t = (z - v).Normalized();
    // Both directions start at v, so spikes doubling back along the line go too; a zero
    // direction makes the sine 0.
    return std::fabs(t.m_y * u.m_x - t.m_x * u.m_y) < TOLERANCE_2D;
}

bool HasDistinctVertices(const VertexRing& ring)
{
    for (std::size_t i = 0; i < ring.size(); ++i)
        for (std::size_t j = i + 1; j < ring.size(); ++j)
            if (Coincide(*ring[i], *ring[j]))
                return false;
    return true;
}

void UnlinkMiddleVertices(VertexRing& ring, MiddleVertexTest redundant)
{
    // Restarting from the head after each removal would only test again, and pass
    // again, the vertices before the two whose triples held the removed one; the
    // scan resumes at the first of those two instead, with the same outcome.
    std::size_t i = 0;
    while (ring.size() > 2 && i < ring.size()) {
        const std::size_t count = ring.size();
        const std::size_t middle = (i + 1) % count;
        if (!redundant(*ring[i], *ring[middle], *ring[(i + 2) % count])) {
            ++i;
            continue;
        }
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(middle));
        // Unlinking the head shifts every entry, so the scan starts over.
        i = middle == 0 || i == 0 ? 0 : i - 1;
    }
}

void RemoveRedundantVertices(Polygon_2D& polygon)
{
    // The resuming scan takes neighbours as adjacent entries, which holds only where no
    // two vertices coincide; either way two vertices are the least a ring keeps.
    if (HasDistinctVertices(polygon.m_vertices)) {
        UnlinkMiddleVertices(polygon.m_vertices, IsRedundant);
    } else {
        while (polygon.m_vertices.size() > 2 && RemoveFirstRedundant(polygon)) {
        }
    }
    for (const auto& child : polygon.m_children)
        RemoveRedundantVertices(*child);
}

}  // namespace clipora
