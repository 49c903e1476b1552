#include "clipping/edge_crossings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// The range test of one coordinate: skipped within TOLERANCE_2D of the first
// endpoint (so a vertical or level segment accepts its rounding), exact elsewhere.
bool WithinRange(double value, double first, double second)
{
    return (std::fabs(value - first) <= TOLERANCE_2D) |
           ((value >= std::min(first, second)) & (value <= std::max(first, second)));
}

// A segment as the crossing test reads it: its endpoints and its line a x + b y = c.
struct CrossingSegment {
    CrossingSegment(double fromX, double fromY, double toX, double toY)
        : x1(fromX), y1(fromY), x2(toX), y2(toY), a(y2 - y1), b(x1 - x2), c(x1 * y2 - y1 * x2)
    {
    }
    CrossingSegment(const Vector_2D& from, const Vector_2D& to)
        : CrossingSegment(from.m_x, from.m_y, to.m_x, to.m_y)
    {
    }
    double x1;
    double y1;
    double x2;
    double y2;
    double a;
    double b;
    double c;
};

// IntersectSegments on segments worked out beforehand. The four bounds tests are
// combined without branching, as their outcome follows the data.
[[gnu::always_inline]] inline bool MeetWithinBounds(const CrossingSegment& s, const CrossingSegment& t,
                                                    double& x, double& y)
{
    // The raw cross product of the edge vectors, not normalised.
    const double det = s.a * t.b - t.a * s.b;
    if (std::fabs(det) < TOLERANCE_2D)
        return false;
    x = (t.b * s.c - s.b * t.c) / det;
    y = (s.a * t.c - t.a * s.c) / det;
    return WithinRange(x, s.x1, s.x2) & WithinRange(y, s.y1, s.y2) & WithinRange(x, t.x1, t.x2) &
           WithinRange(y, t.y1, t.y2);
}

// Adds a point unless the list holds one within TOLERANCE_2D: the first found stays.
void AddDistinct(std::vector<Vector_2D>& points, const Vector_2D& p)
{
    for (const Vector_2D& q : points)
        if (Coincide(q, p))
            return;
    points.push_back(p);
}

// The walked edge v->n with what the scan of the other ring needs of it, worked out once.
struct WalkedEdge {
    WalkedEdge(const Vector_2D& from, const Vector_2D& to)
        : v(from),
          n(to),
          min(std::min(v.m_x, n.m_x), std::min(v.m_y, n.m_y)),
          max(std::max(v.m_x, n.m_x), std::max(v.m_y, n.m_y)),
          direction((n - v).Normalized()),
          segment(v, n)
    {
    }
    const Vector_2D& v;
    const Vector_2D& n;
    Vector_2D min;
    Vector_2D max;
    Vector_2D direction;
    CrossingSegment segment;
};

// A vertex of the other ring on the edge, away from both ends, is where a shared
// stretch begins or ends; its neighbouring edges may miss it through rounding.
bool LiesInsideEdge(const Vector_2D& w, const WalkedEdge& edge)
{
    return NearSegment(w, edge.v, edge.n) && !Coincide(w, edge.v) && !Coincide(w, edge.n);
}

// Whether the segments' boxes come within twice the tolerance of each other: farther
// apart, no crossing, shared stretch or vertex on the edge can come of the pair. The
// four comparisons are combined without branching, as their outcome follows the data.
bool BoxesNear(const WalkedEdge& edge, const Vector_2D& w, const Vector_2D& w2)
{
    constexpr double reach = 2.0 * TOLERANCE_2D;
    return (edge.max.m_x + reach >= std::min(w.m_x, w2.m_x)) &
           (std::max(w.m_x, w2.m_x) + reach >= edge.min.m_x) &
           (edge.max.m_y + reach >= std::min(w.m_y, w2.m_y)) &
           (std::max(w.m_y, w2.m_y) + reach >= edge.min.m_y);
}

// SegmentsOverlap with the unit direction d1 of v->n given.
int SegmentsOverlapAlong(const Vector_2D& v, const Vector_2D& n, const Vector_2D& d1, const Vector_2D& w,
                         const Vector_2D& w2)
{
    // The same segment, either way round.
    if (Coincide(v, w) && Coincide(n, w2))
        return 1;
    if (Coincide(v, w2) && Coincide(n, w))
        return 1;
    if (d1.m_x == 0.0 && d1.m_y == 0.0)
        return 0;
    // One line by distance, not by angle: long edges at a tiny angle drift apart by
    // more than the tolerance and still cross for real.
    if (!(std::fabs(Cross(d1, w - v)) < TOLERANCE_2D) || !(std::fabs(Cross(d1, w2 - v)) < TOLERANCE_2D))
        return 0;
    const double t0 = Dot(n - v, d1);
    const double t1 = Dot(w - v, d1);
    const double t2 = Dot(w2 - v, d1);
    const double lo = std::min(t1, t2);
    const double hi = std::max(t1, t2);
    if (hi < 0.0 || lo > t0)
        return 0;
    // Segments that only touch end to end share less than the tolerance.
    return std::fabs(std::min(hi, t0) - std::max(lo, 0.0)) < TOLERANCE_2D ? 0 : 1;
}

}  // namespace

int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y)
{
    return MeetWithinBounds(CrossingSegment(x1, y1, x2, y2), CrossingSegment(x3, y3, x4, y4), x, y) ? 1 : 0;
}

int SegmentsOverlap(const Vector_2D& v, const Vector_2D& n, const Vector_2D& w, const Vector_2D& w2)
{
    return SegmentsOverlapAlong(v, n, (n - v).Normalized(), w, w2);
}

void EdgeCrossings(const Polygon_2D& other, const Vector_2D& v, const Vector_2D& n,
                   std::vector<Vector_2D>& out)
{
    out.clear();
    const WalkedEdge edge(v, n);
    const VertexRing& ring = other.m_vertices;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector_2D& w = *ring[i];
        const Vector_2D& w2 = *ring[i + 1 < ring.size() ? i + 1 : 0];
        if (!BoxesNear(edge, w, w2) || Coincide(w, w2))
            continue;
        if (LiesInsideEdge(w, edge))
            AddDistinct(out, w);
        // An overlapping edge gives no crossing of its own; asked only of the edges that
        // meet v->n, as most do not.
        double x = 0.0;
        double y = 0.0;
        if (MeetWithinBounds(edge.segment, CrossingSegment(w, w2), x, y) &&
            SegmentsOverlapAlong(v, n, edge.direction, w, w2) != 1)
            AddDistinct(out, Vector_2D(x, y));
    }
    // From v towards n; an exchange sort, as the lists hold a handful of points.
    const Vector_2D edgeVector = n - v;
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t j = i + 1; j < out.size(); ++j)
            if (Dot(out[j] - v, edgeVector) < Dot(out[i] - v, edgeVector))
                std::swap(out[i], out[j]);
}

}  // namespace clipora
