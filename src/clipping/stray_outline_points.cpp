/*
 * Moves outline vertices that match a dropped point back onto the result's boundary, measuring
 * each against the edges of the result's own ring and its children's.
 */
#include "clipping/stray_outline_points.h"

#include <algorithm>

#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// The nearest point of the ring's boundary, widening `nearest` and `distance`.
void NearestOnRing(const Vector_2D& p, const VertexRing& ring, Vector_2D& nearest, double& distance)
{
    // The modulo adds the closing edge from last vertex to first; an empty ring leaves both
    // outputs untouched.
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Vector_2D q = NearestPointOnSegment(p, *ring[k], *ring[(k + 1) % ring.size()]);
        if (Distance(p, q) < distance) {
            distance = Distance(p, q);
            nearest = q;
        }
    }
}

}  // namespace

void MoveStrayPointsOntoResult(Polygon_2D& outline, const DroppedPoints& dropped, const Polygon_2D& result)
{
    if (dropped.empty())
        return;
    // Only the children's chains are searched; the outline's own vertices stay as they are.
    for (const auto& chain : outline.m_children)
        for (VertexPtr& vertex : chain->m_vertices) {
            const auto copied = [&vertex](const Vector_2D& point) {
                return point.m_x == vertex->m_x && point.m_y == vertex->m_y;
            };
            if (std::ranges::none_of(dropped, copied))
                continue;
            Vector_2D nearest = *vertex;
            double distance = FAR_2D;
            NearestOnRing(*vertex, result.m_vertices, nearest, distance);
            // The distance carries over from the ring before, so a child wins only where strictly
            // nearer: after 3, one at 5 changes nothing, one at 2 does.
            for (const auto& piece : result.m_children)
                NearestOnRing(*vertex, piece->m_vertices, nearest, distance);
            // A new object: a cyan chain links b's own vertices, which the result shares.
            if (!(distance < TOLERANCE_2D))
                vertex = MakeVertex(nearest);
        }
}

}  // namespace clipora
