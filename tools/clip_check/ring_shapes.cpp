/*
 * Builds closed rings, whose last vertex joins the first without being repeated, and makes altered
 * copies of rings. Most generators walk a list of ascending angles and choose a radius for each,
 * while the rectilinear ones lay out steps or columns. Random choices come from the caller's
 * PairRandom, so adding, dropping or reordering a draw changes what later calls on it receive. The
 * copying functions return a new ring and leave their argument as it was.
 */
#include "ring_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace clipora::clip_check {

namespace {

constexpr double TURN = 2.0 * std::numbers::pi;

// n angles in [phase, phase + 2 pi), ordered, no gap under a fifth of the widest.
std::vector<double> OrderedAngles(PairRandom& random, int n)
{
    std::vector<double> gaps(static_cast<std::size_t>(n));
    double total = 0.0;
    for (double& gap : gaps)
        total += gap = random.Uniform(0.2, 1.0);
    double angle = random.Uniform(0.0, TURN);
    std::vector<double> angles;
    for (const double gap : gaps) {
        angles.push_back(angle);
        // Dividing by the total makes the gaps add up to one turn: 0.5, 1.0 and 0.5 become a
        // quarter, a half and a quarter turn. The last gap leads back to the first angle, so it
        // adds no vertex.
        angle += gap / total * TURN;
    }
    return angles;
}

// n angles a whole turn round, each shifted by at most a tenth of the even step.
std::vector<double> EvenAngles(PairRandom& random, int n)
{
    const double step = TURN / n;
    const double phase = random.Uniform(0.0, step);
    std::vector<double> angles;
    // Two neighbours close in by at most a fifth of a step, so the angles stay ascending without a
    // sort.
    for (int i = 0; i < n; ++i)
        angles.push_back(phase + step * (i + random.Uniform(-0.1, 0.1)));
    return angles;
}

Vector_2D Polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

}  // namespace

Ring ConvexRing(PairRandom& random, int n, double rx, double ry)
{
    Ring ring;
    for (const double angle : OrderedAngles(random, n))
        ring.emplace_back(rx * std::cos(angle), ry * std::sin(angle));
    return ring;
}

Ring StarRing(PairRandom& random, int n, double rMin, double rMax)
{
    Ring ring;
    for (const double angle : OrderedAngles(random, n))
        ring.push_back(Polar(random.Uniform(rMin, rMax), angle));
    return ring;
}

Ring SmoothRing(PairRandom& random, int n, double r)
{
    constexpr int HARMONICS = 4;
    double amplitude[HARMONICS];
    double phase[HARMONICS];
    // Four amplitudes of at most 0.06 keep the radius between 0.76 r and 1.24 r. The multiples 2
    // to 5 used below are whole, so the wave closes up after a full turn.
    for (int k = 0; k < HARMONICS; ++k) {
        amplitude[k] = random.Uniform(0.0, 0.06);
        phase[k] = random.Uniform(0.0, TURN);
    }
    Ring ring;
    for (const double angle : EvenAngles(random, n)) {
        double radius = r;
        for (int k = 0; k < HARMONICS; ++k)
            radius += r * amplitude[k] * std::sin((k + 2) * angle + phase[k]);
        ring.push_back(Polar(radius, angle));
    }
    return ring;
}

Ring SpikyRing(PairRandom& random, int n, double rIn, double rOut)
{
    Ring ring;
    int i = 0;
    for (const double angle : EvenAngles(random, n)) {
        // Even places are inner, so an odd n leaves two inner vertices side by side where the ring
        // closes.
        const double radius = i++ % 2 == 0 ? rIn : rOut;
        ring.push_back(Polar(radius * random.Uniform(0.9, 1.1), angle));
    }
    return ring;
}

Ring StaircaseRing(int n, double r)
{
    Ring ring;
    // Each step gives two vertices, so an odd n yields n - 1.
    const int steps = n / 2;
    for (int i = 0; i < steps; ++i) {
        // The quarter offset keeps step points off the axes, where corners would coincide.
        const double t0 = TURN * (i + 0.25) / steps;
        const double t1 = TURN * (i + 1.25) / steps;
        // A horizontal edge at the height of t0; the vertical one then leads to the next step's
        // first point, whose t0 is this t1.
        ring.emplace_back(r * std::cos(t0), r * std::sin(t0));
        ring.emplace_back(r * std::cos(t1), r * std::sin(t0));
    }
    return ring;
}

Ring ColumnsRing(PairRandom& random, int columns, int height)
{
    std::vector<int> bottom;
    std::vector<int> top;
    // A rejected column is drawn again, so the number of draws varies. After span 0 to 2, span 2
    // to 4 is rejected, as the larger bottom 2 reaches the smaller top 2, while 1 to 4 is kept.
    while (static_cast<int>(top.size()) < columns) {
        // The top comes first so that the bottom can stay below it; height must be at least 1.
        const int t = random.Int(1, height);
        const int b = random.Int(0, t - 1);
        // Neighbouring columns share a stretch of their common side, or the ring would
        // fall apart or touch itself at a corner.
        if (!top.empty() && std::max(b, bottom.back()) >= std::min(t, top.back()))
            continue;
        bottom.push_back(b);
        top.push_back(t);
    }
    Ring corners;
    for (int i = 0; i < columns; ++i) {
        corners.emplace_back(i, bottom[static_cast<std::size_t>(i)]);
        corners.emplace_back(i + 1, bottom[static_cast<std::size_t>(i)]);
    }
    for (int i = columns - 1; i >= 0; --i) {
        corners.emplace_back(i + 1, top[static_cast<std::size_t>(i)]);
        corners.emplace_back(i, top[static_cast<std::size_t>(i)]);
    }
    // Integer coordinates: the straightness tests below are exact.
    Ring ring;
    for (const Vector_2D& p : corners)
        if (ring.empty() || p.m_x != ring.back().m_x || p.m_y != ring.back().m_y)
            ring.push_back(p);
    if (ring.back().m_x == ring.front().m_x && ring.back().m_y == ring.front().m_y)
        ring.pop_back();
    bool removed = true;
    // If the first two bottoms are both 1, the corner (1, 1) between (0, 1) and (2, 1) goes. A
    // removal changes its neighbours' neighbours, so the scan restarts until a pass removes
    // nothing.
    while (removed) {
        removed = false;
        for (std::size_t i = 0; i < ring.size() && ring.size() > 3; ++i) {
            const Vector_2D& prev = ring[(i + ring.size() - 1) % ring.size()];
            const Vector_2D& next = ring[(i + 1) % ring.size()];
            if (Cross(ring[i] - prev, next - ring[i]) == 0.0) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    return ring;
}

Ring HalfEllipseRing(PairRandom& random, int arcPoints, double rx, double ry)
{
    // The ends are written with an exact zero, since rx * cos(pi / 2) would round to a small
    // nonzero x.
    Ring ring{{0.0, -ry}};
    std::vector<double> angles;
    for (int i = 0; i < arcPoints; ++i)
        angles.push_back(random.Uniform(-0.49, 0.49) * std::numbers::pi);
    std::sort(angles.begin(), angles.end());
    for (const double angle : angles)
        ring.emplace_back(rx * std::cos(angle), ry * std::sin(angle));
    ring.emplace_back(0.0, ry);
    return ring;
}

Ring Moved(const Ring& ring, Vector_2D shift)
{
    Ring out;
    for (const Vector_2D& p : ring)
        out.push_back(p + shift);
    return out;
}

Ring Turned(const Ring& ring, Vector_2D about, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Ring out;
    for (const Vector_2D& p : ring) {
        const Vector_2D d = p - about;
        out.emplace_back(about.m_x + d.m_x * c - d.m_y * s, about.m_y + d.m_x * s + d.m_y * c);
    }
    return out;
}

Ring Scaled(const Ring& ring, Vector_2D about, double factor)
{
    Ring out;
    for (const Vector_2D& p : ring)
        out.push_back(about + (p - about) * factor);
    return out;
}

Ring Mirrored(const Ring& ring)
{
    Ring out;
    for (const Vector_2D& p : ring)
        out.emplace_back(-p.m_x, p.m_y);
    return out;
}

Ring Transposed(const Ring& ring)
{
    // Swapping the coordinates mirrors the ring in the line y = x, so its orientation is reversed
    // too.
    Ring out;
    for (const Vector_2D& p : ring)
        out.emplace_back(p.m_y, p.m_x);
    return out;
}

Ring Mixed(PairRandom& random, const Ring& ring)
{
    Ring out = ring;
    // The ring must have a vertex, or the range of start positions would be empty.
    std::rotate(out.begin(), out.begin() + random.Int(0, static_cast<int>(out.size()) - 1), out.end());
    if (random.Coin())
        std::reverse(out.begin(), out.end());
    return out;
}

Ring Merged(const Ring& ring)
{
    Ring out;
    // The comparison is with the last vertex kept: of points 0.6 of the tolerance apart on a line,
    // the second is dropped and the third, at 1.2, stays.
    for (const Vector_2D& p : ring)
        if (out.empty() || !Coincide(out.back(), p))
            out.push_back(p);
    while (out.size() > 1 && Coincide(out.back(), out.front()))
        out.pop_back();
    return out;
}

}  // namespace clipora::clip_check
