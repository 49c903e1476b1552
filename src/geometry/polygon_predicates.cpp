#include "geometry/polygon_2d.h"
#include "geometry/segment_distance.h"

namespace clipora {

double TwiceSignedArea(const VertexRing& ring)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        sum += Cross(*ring[i], *ring[(i + 1) % ring.size()]);
    return sum;
}

void WidenBoxByRing(const VertexRing& ring, Vector_2D& minCorner, Vector_2D& maxCorner, Vector_2D offset)
{
    for (const VertexPtr& v : ring) {
        const Vector_2D p = *v + offset;
        if (p.m_x < minCorner.m_x)
            minCorner.m_x = p.m_x;
        if (p.m_y < minCorner.m_y)
            minCorner.m_y = p.m_y;
        if (p.m_x > maxCorner.m_x)
            maxCorner.m_x = p.m_x;
        if (p.m_y > maxCorner.m_y)
            maxCorner.m_y = p.m_y;
    }
}

void Polygon_2D::GetBoundingBox(Vector_2D& minCorner, Vector_2D& maxCorner, Vector_2D offset) const
{
    WidenBoxByRing(m_vertices, minCorner, maxCorner, offset);
    for (const auto& child : m_children)
        child->GetBoundingBox(minCorner, maxCorner, offset + child->m_position);
}

int Polygon_2D::ContainsPoint(const Vector_2D& point) const
{
    // The box test is exact: a point on the box passes, one outside by any amount fails.
    Vector_2D minCorner(FAR_2D, FAR_2D);
    Vector_2D maxCorner(-FAR_2D, -FAR_2D);
    GetBoundingBox(minCorner, maxCorner, Vector_2D(0.0, 0.0));
    if (point.m_x > maxCorner.m_x || point.m_x < minCorner.m_x || point.m_y > maxCorner.m_y ||
        point.m_y < minCorner.m_y)
        return 0;

    const std::size_t n = m_vertices.size();
    for (std::size_t i = 0; i < n; ++i)
        if (NearSegment(point, *m_vertices[i], *m_vertices[(i + 1) % n]))
            return 1;

    // Even-odd count along the ray towards smaller x. Each edge is taken as half-open
    // in y, so a vertex on the ray counts once where the boundary crosses it and not at
    // all where it only touches, whatever vertex the ring starts at; level edges never
    // count. The point is farther than TOLERANCE_2D from every edge, so the computed
    // crossing cannot fall on the wrong side of it.
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector_2D& v = *m_vertices[i];
        const Vector_2D& w = *m_vertices[(i + 1) % n];
        if ((v.m_y > point.m_y) == (w.m_y > point.m_y))
            continue;
        const double xc = v.m_x + (w.m_x - v.m_x) * (point.m_y - v.m_y) / (w.m_y - v.m_y);
        if (xc < point.m_x)
            ++count;
    }
    return count % 2;
}

}  // namespace clipora
