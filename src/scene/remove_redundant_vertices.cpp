#include "scene/remove_redundant_vertices.h"

#include <cmath>

namespace clipora {

namespace {

// True when w, between v and z, coincides with a neighbour or lies on the line
// through v and z.
bool IsRedundant(const Vector_2D& v, const Vector_2D& w, const Vector_2D& z)
{
    return Coincide(v, w) || Coincide(w, z) || LiesOnLine(v, w, z);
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
    // Spares the square roots and divisions where the answer is plainly no: both
    // directions longer than twice the tolerance and the sine above twice it, a margin
    // far beyond the rounding of either way of working it out.
    const Vector_2D p = w - v;
    const Vector_2D q = z - v;
    const double pp = Dot(p, p);
    const double qq = Dot(q, q);
    const double cross = Cross(p, q);
    constexpr double twice2 = 4.0 * TOLERANCE_2D * TOLERANCE_2D;
    if ((pp > twice2) & (qq > twice2) & (cross * cross > twice2 * pp * qq))
        return false;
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
        // Wrapped by comparison: a division per step would cost more than the test.
        const std::size_t count = ring.size();
        const std::size_t middle = i + 1 < count ? i + 1 : i + 1 - count;
        const std::size_t last = middle + 1 < count ? middle + 1 : middle + 1 - count;
        if (!redundant(*ring[i], *ring[middle], *ring[last])) {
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
