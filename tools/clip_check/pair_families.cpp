#include "pair_families.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <string>

#include "geometry/ring_problem.h"
#include "geometry/tolerance_frame.h"
#include "ring_shapes.h"

namespace clipora::clip_check {

namespace {

constexpr double TURN = 2.0 * std::numbers::pi;
// Where the generated pairs lie, as the demo's scenes do, unless the family is about
// other coordinates.
constexpr Vector_2D CENTRE(500.0, 500.0);
constexpr int ATTEMPTS = 1000;

Vector_2D Polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

Vector_2D RandomShift(PairRandom& random, double maxLength)
{
    return Polar(random.Uniform(0.0, maxLength), random.Uniform(0.0, TURN));
}

Ring Placed(const Ring& ring, PairRandom& random, Vector_2D at)
{
    return Moved(Turned(ring, Vector_2D(), random.Uniform(0.0, TURN)), at);
}

// The same turn and shift for both rings keeps their shared points shared.
RingPair PlacedTogether(RingPair pair, PairRandom& random, Vector_2D at)
{
    const double angle = random.Coin() ? random.Uniform(0.0, TURN) : 0.0;
    return {Moved(Turned(pair.a, Vector_2D(), angle), at), Moved(Turned(pair.b, Vector_2D(), angle), at)};
}

RingPair Convex(PairRandom& random, std::uint32_t)
{
    Ring a = ConvexRing(random, random.Int(3, 40), random.Uniform(50, 300), random.Uniform(50, 300));
    Ring b = ConvexRing(random, random.Int(3, 40), random.Uniform(50, 300), random.Uniform(50, 300));
    return {Placed(a, random, CENTRE), Placed(b, random, CENTRE + RandomShift(random, 350))};
}

Ring RandomStar(PairRandom& random, int minVertices, int maxVertices, double minRatio, double maxRatio)
{
    const double rMax = random.Uniform(50, 300);
    return StarRing(random, random.Int(minVertices, maxVertices), rMax * random.Uniform(minRatio, maxRatio),
                    rMax);
}

RingPair Star(PairRandom& random, std::uint32_t)
{
    const Ring a = RandomStar(random, 6, 200, 0.1, 0.8);
    const Ring b = RandomStar(random, 6, 200, 0.1, 0.8);
    return {Placed(a, random, CENTRE), Placed(b, random, CENTRE + RandomShift(random, 250))};
}

// Integer coordinates all through: shared edges and vertices on edges stay exact.
RingPair Grid(PairRandom& random, std::uint32_t)
{
    const auto columns = [&random] {
        const Ring ring = ColumnsRing(random, random.Int(1, 10), random.Int(1, 10));
        return random.Coin() ? Transposed(ring) : ring;
    };
    const Ring a = columns();
    const Ring b = Moved(columns(), Vector_2D(random.Int(-4, 4), random.Int(-4, 4)));
    const double cell = random.Int(1, 25);
    const Vector_2D corner(random.Int(0, 500), random.Int(0, 500));
    return {Moved(Scaled(a, Vector_2D(), cell), corner), Moved(Scaled(b, Vector_2D(), cell), corner)};
}

// Star-shaped about its centre, so it still meets itself in one piece when turned about it.
RingPair TurnedOrShifted(PairRandom& random, std::uint32_t)
{
    const Ring a = Placed(RandomStar(random, 6, 40, 0.3, 0.8), random, CENTRE);
    if (random.Coin()) {
        const double angle = random.LogUniform(1e-9, 1e-3) * (random.Coin() ? 1.0 : -1.0);
        return {a, Turned(a, CENTRE, angle)};
    }
    return {a, Moved(a, Polar(random.LogUniform(1e-7, 1e-4), random.Uniform(0.0, TURN)))};
}

RingPair Nested(PairRandom& random, std::uint32_t)
{
    const double ratio = random.Uniform(0.3, 0.9);
    const double rMax = random.Uniform(50, 300);
    const Ring outer = StarRing(random, random.Int(3, 60), ratio * rMax, rMax);
    // A scaled copy of a ring star-shaped about the origin lies inside it; turned, it
    // must also fit inside the inner radius.
    const Ring inner = random.Coin() ? Scaled(outer, Vector_2D(), random.Uniform(0.2, 0.97))
                                     : Turned(Scaled(outer, Vector_2D(), random.Uniform(0.1, 0.95) * ratio),
                                              Vector_2D(), random.Uniform(0.0, TURN));
    RingPair pair = PlacedTogether({outer, inner}, random, CENTRE);
    if (random.Coin())
        std::swap(pair.a, pair.b);
    return pair;
}

RingPair Apart(PairRandom& random, std::uint32_t)
{
    const double gap = random.LogUniform(3e-5, 20.0);
    if (random.Coin()) {
        const double ra = random.Uniform(50, 300);
        const double rb = random.Uniform(50, 300);
        const Ring a = StarRing(random, random.Int(3, 60), 0.3 * ra, ra);
        const Ring b = StarRing(random, random.Int(3, 60), 0.3 * rb, rb);
        const double angle = random.Uniform(0.0, TURN);
        return {Placed(a, random, CENTRE), Placed(b, random, CENTRE + Polar(ra + rb + gap, angle))};
    }
    // Two half ellipses back to back across a gap, their straight edges parallel.
    const Ring a = Moved(Mirrored(HalfEllipseRing(random, random.Int(1, 30), random.Uniform(20, 300),
                                                  random.Uniform(20, 300))),
                         Vector_2D(-0.5 * gap, random.Uniform(-100, 100)));
    const Ring b =
        Moved(HalfEllipseRing(random, random.Int(1, 30), random.Uniform(20, 300), random.Uniform(20, 300)),
              Vector_2D(0.5 * gap, random.Uniform(-100, 100)));
    return PlacedTogether({a, b}, random, CENTRE);
}

// A convex ring left of x = 0 whose one vertex on that line is the origin.
Ring ConvexAtOrigin(PairRandom& random)
{
    const double r = random.Uniform(20, 300);
    Ring ring{{0.0, 0.0}};
    const int n = random.Int(2, 30);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i)
        angles.push_back(random.Uniform(0.05, 0.95) * TURN);
    std::sort(angles.begin(), angles.end());
    for (const double angle : angles)
        ring.push_back(Polar(r, angle) - Vector_2D(r, 0.0));
    return ring;
}

RingPair TouchingAtVertex(PairRandom& random, std::uint32_t)
{
    const Ring a = ConvexAtOrigin(random);
    if (random.Coin())
        return PlacedTogether({a, Mirrored(ConvexAtOrigin(random))}, random, CENTRE);
    // b's straight edge on x = 0 runs through the origin.
    const double ry = random.Uniform(20, 300);
    const Ring b = Moved(HalfEllipseRing(random, random.Int(1, 30), random.Uniform(20, 300), ry),
                         Vector_2D(0.0, random.Uniform(-0.9, 0.9) * ry));
    return PlacedTogether({a, b}, random, CENTRE);
}

RingPair TouchingAlongEdge(PairRandom& random, std::uint32_t)
{
    const double rya = random.Uniform(20, 300);
    const Ring a = Mirrored(HalfEllipseRing(random, random.Int(1, 30), random.Uniform(20, 300), rya));
    const bool sameEdge = random.Int(0, 3) == 0;
    const double ryb = sameEdge ? rya : random.Uniform(20, 300);
    const double shift = sameEdge ? 0.0 : random.Uniform(-0.95, 0.95) * (rya + ryb);
    const Ring b = Moved(HalfEllipseRing(random, random.Int(1, 30), random.Uniform(20, 300), ryb),
                         Vector_2D(0.0, shift));
    return PlacedTogether({a, b}, random, CENTRE);
}

template <int N>
RingPair SmoothPair(PairRandom& random, std::uint32_t)
{
    const Ring a = SmoothRing(random, N, 300);
    const Ring b = SmoothRing(random, N, 300);
    return {Placed(a, random, CENTRE), Placed(b, random, CENTRE + RandomShift(random, 60))};
}

// Two combs whose facing teeth cross: b's left teeth reach in among a's right ones at a
// slight angle. The teeth run along x, so a sweep across them meets few at a time.
template <int N>
RingPair SpikyPair(PairRandom& random, std::uint32_t)
{
    constexpr double WIDTH = 300;
    constexpr double DEPTH = 60;
    const Ring a = CombRing(random, N, WIDTH, 500, DEPTH);
    const Ring b = CombRing(random, N, WIDTH, 500, DEPTH);
    const Vector_2D shift(WIDTH + DEPTH * random.Uniform(0.6, 1.6), random.Uniform(-20, 20));
    return {Moved(a, CENTRE), Moved(Turned(b, Vector_2D(), random.Uniform(-0.02, 0.02)), CENTRE + shift)};
}

// Circles toothed all round with spikes 3 % of the radius deep, nearly concentric, so
// that the spikes cross each other's. Unlike long combs, a line across the pair in any
// direction meets a small share of all edges: at 5000 vertices the combs leave the
// references' and the clip's sweeps comparing most pairs of teeth.
template <int N>
RingPair SawPair(PairRandom& random, std::uint32_t)
{
    const Ring a = SpikyRing(random, N, 291, 300);
    const Ring b = SpikyRing(random, N, 291, 300);
    return {Placed(a, random, CENTRE), Placed(b, random, CENTRE + RandomShift(random, 3.0))};
}

// Convex or star-shaped rings of about the given radius around a centre, the second
// shifted by up to `reach` radii.
RingPair RoundPair(PairRandom& random, Vector_2D centre, double radius, double reach)
{
    const auto ring = [&random, radius] {
        const int n = random.Int(3, 30);
        return random.Coin() ? ConvexRing(random, n, radius * random.Uniform(0.5, 1.0), radius)
                             : StarRing(random, std::max(n, 6), 0.4 * radius, radius);
    };
    const Ring a = ring();
    const Ring b = ring();
    return {Placed(a, random, centre), Placed(b, random, centre + RandomShift(random, reach * radius))};
}

RingPair Tiny(PairRandom& random, std::uint32_t)
{
    const Vector_2D centre(random.Uniform(1e-3, 4e-3), random.Uniform(1e-3, 4e-3));
    if (random.Int(0, 2) == 0) {
        const double side = 0.002;
        const Ring square{{0.0, 0.0}, {side, 0.0}, {side, side}, {0.0, side}};
        const Vector_2D shift(side * random.Uniform(0.05, 0.95), side * random.Uniform(-0.5, 0.5));
        return PlacedTogether({square, Moved(square, shift)}, random, centre);
    }
    return RoundPair(random, centre, random.Uniform(5e-4, 2e-3), 1.5);
}

RingPair Huge(PairRandom& random, std::uint32_t)
{
    const Vector_2D centre(random.Uniform(0.5e7, 2e7), random.Uniform(0.5e7, 2e7));
    return RoundPair(random, centre, random.LogUniform(10.0, 1e6), 1.5);
}

// Rings whose edges are a few tolerances long, among the demo's coordinates.
RingPair Fine(PairRandom& random, std::uint32_t)
{
    const int n = random.Int(6, 40);
    const double edge = random.Uniform(2.0, 8.0) * TOLERANCE_2D;
    return RoundPair(random, CENTRE, n * edge / TURN, 1.5);
}

// A ring 1 to 5 tolerances across near a vertex or a point on an edge of a large ring,
// within a few tolerances of it: inside, outside or across its boundary.
RingPair Speck(PairRandom& random, std::uint32_t)
{
    const Ring large = Placed(RandomStar(random, 3, 30, 0.3, 1.0), random, CENTRE);
    const std::size_t i = static_cast<std::size_t>(random.Int(0, static_cast<int>(large.size()) - 1));
    const Vector_2D from = large[i];
    const Vector_2D to = large[(i + 1) % large.size()];
    const Vector_2D at = random.Coin() ? from : from + (to - from) * random.Uniform(0.05, 0.95);
    const double across = random.Uniform(1.0, 5.0) * TOLERANCE_2D;
    const Ring speck =
        ConvexRing(random, random.Int(3, 8), 0.5 * across, 0.5 * across * random.Uniform(0.4, 1.0));
    const Vector_2D offset = RandomShift(random, random.Uniform(0.0, 3.0) * TOLERANCE_2D);
    return {large, Placed(speck, random, at + offset)};
}

// A ring whose one side zigzags 0.2 to 3 tolerances either side of the other ring's
// straight edge on x = 0, its vertices 1 to 30 tolerances apart along it.
RingPair Zigzag(PairRandom& random, std::uint32_t)
{
    const double ry = random.Uniform(20, 300);
    const Ring half = HalfEllipseRing(random, random.Int(1, 30), random.Uniform(20, 300), ry);
    const double spacing = random.Uniform(1.0, 30.0) * TOLERANCE_2D;
    const int teeth = random.Int(2, 200);
    const double start = random.Uniform(-1.2, 1.0) * ry;
    Ring zigzag;
    for (int k = 0; k < teeth; ++k) {
        const double side = (k % 2 == 0 ? 1.0 : -1.0) * (random.Coin() ? 1.0 : -1.0);
        zigzag.emplace_back(side * random.Uniform(0.2, 3.0) * TOLERANCE_2D, start + k * spacing);
    }
    // Closed on the left, away from the edge, so only the zigzag meets it.
    const double width = random.Uniform(1e-4, 100.0);
    zigzag.emplace_back(-width, zigzag.back().m_y);
    zigzag.emplace_back(-width, start);
    return PlacedTogether({half, zigzag}, random, CENTRE);
}

// A corner of 0.2 to 10 degrees at the origin, opening along +x, and a ring with a vertex
// a few tolerances from its tip: a convex corner or another sliver, pointing anywhere.
RingPair Sliver(PairRandom& random, std::uint32_t)
{
    const auto sliver = [&random] {
        const double half = 0.5 * random.Uniform(0.2, 10.0) * std::numbers::pi / 180.0;
        const double length = random.Uniform(5, 300);
        Ring ring{{0.0, 0.0}, Polar(length, -half)};
        const int arc = random.Int(0, 5);
        for (int k = 1; k <= arc; ++k)
            ring.push_back(Polar(length * 1.01, -half + 2.0 * half * k / (arc + 1)));
        ring.push_back(Polar(length, half));
        return ring;
    };
    const Ring a = sliver();
    const Ring corner = random.Coin() ? sliver() : Mirrored(ConvexAtOrigin(random));
    const Vector_2D tip = RandomShift(random, random.Uniform(0.0, 5.0) * TOLERANCE_2D);
    const Ring b = Moved(Turned(corner, Vector_2D(), random.Uniform(0.0, TURN)), tip);
    return PlacedTogether({a, b}, random, CENTRE);
}

// The screen's own kinds of pair, to be multiplied by a power of two.
RingPair ScreenPair(PairRandom& random, std::uint32_t seed)
{
    switch (random.Int(0, 4)) {
    case 0:
        return Convex(random, seed);
    case 1:
        return Star(random, seed);
    case 2:
        return Fine(random, seed);
    case 3:
        return TouchingAtVertex(random, seed);
    default:
        return TouchingAlongEdge(random, seed);
    }
}

// Pairs once clipped wrong, each as reported.
const RingPair& NamedCase(std::uint32_t seed)
{
    constexpr double LENGTH = 3.2e7;
    const Ring a{{140, 170}, {160, 160}, {130, 180}};
    const Ring b{{150, 160}, {150, 170}, {140, 170}, {140, 180}, {90, 200}};
    const Ring square{{0.0, 0.0}, {0.002, 0.0}, {0.002, 0.002}, {0.0, 0.002}};
    const Ring strip{{0.0, 0.0}, {LENGTH, 0.0}, {LENGTH, 4.0}, {0.0, 4.0}};
    static const std::vector<RingPair> CASES = {
        // Two pieces of 100/3 touching at (140, 170), from every start vertex of a.
        {a, b},
        {{a[1], a[2], a[0]}, b},
        {{a[2], a[0], a[1]}, b},
        // Squares of side 0.002 overlapping by half, along one axis and along both.
        {square, Moved(square, Vector_2D(0.001, 0.0))},
        {square, Moved(square, Vector_2D(0.001, 0.001))},
        // Strips 4 wide, 3.2e7 long, meeting in 14.5: end to end along shared edges, and offset.
        {strip, Moved(strip, Vector_2D(LENGTH - 3.625, 0.0))},
        {strip, Moved(strip, Vector_2D(LENGTH - 5.8, 1.5))},
    };
    return CASES[(seed - 1) % CASES.size()];
}

RingPair Named(PairRandom&, std::uint32_t seed) { return NamedCase(seed); }
constexpr int NAMED_CASES = 7;

constexpr PairFamily FAMILIES[] = {
    {"convex", "two random convex rings of 3 to 40 vertices", Convex},
    {"star", "two random star-shaped rings of 6 to 200 vertices", Star},
    {"grid", "rectilinear rings on one integer grid: shared edges, vertices on edges", Grid,
     ExactReference::Clipper},
    {"turned", "a star-shaped ring against itself turned by 1e-9 to 1e-3 rad or shifted by 1e-7 to 1e-4",
     TurnedOrShifted, ExactReference::Clipper},
    {"nested", "one ring inside the other", Nested, ExactReference::Clipper},
    {"apart", "disjoint rings, from 3e-5 to far apart", Apart, ExactReference::Clipper},
    {"vertex", "convex rings touching at a vertex, or a vertex on an edge", TouchingAtVertex,
     ExactReference::Clipper},
    {"edge", "rings on either side of a shared stretch of edge", TouchingAlongEdge, ExactReference::Clipper},
    {"smooth1k", "wavy rings of 1000 vertices", SmoothPair<1000>},
    // Thousands of pieces: Boost takes ten times Clipper's time on them and adds nothing.
    {"spiky1k", "combs of 1000 vertices whose spikes cross", SpikyPair<1000>, ExactReference::Clipper},
    {"smooth5k", "wavy rings of 5000 vertices", SmoothPair<5000>},
    {"spiky5k", "circles of 2500 spikes, nearly concentric", SawPair<5000>, ExactReference::Clipper},
    {"tiny", "coordinates around 1e-3: convex, star and squares of side 0.002", Tiny,
     ExactReference::Clipper},
    {"huge", "coordinates around 1e7, sizes 10 to 1e6", Huge, ExactReference::Clipper},
    {"fine", "edges of 2 to 8 tolerances", Fine, ExactReference::Clipper},
    {"speck", "a ring 1 to 5 tolerances across at a vertex or an edge of a large ring", Speck,
     ExactReference::Clipper},
    {"zigzag", "vertices zigzagging 0.2 to 3 tolerances either side of the other ring's edge", Zigzag,
     ExactReference::Clipper},
    {"sliver", "corners of 0.2 to 10 degrees, the other ring's vertex a few tolerances from the tip", Sliver,
     ExactReference::Clipper},
    {"small", "convex, star, fine, vertex and edge pairs times 2^-20: coordinates near 5e-4, detail to 1e-11",
     ScreenPair, ExactReference::Clipper, 0, -20},
    {"large", "convex, star, fine, vertex and edge pairs times 2^14: coordinates near 1e7", ScreenPair,
     ExactReference::Clipper, 0, 14},
    {"cases", "pairs once clipped wrong, as reported", Named, ExactReference::Clipper, NAMED_CASES},
};

}  // namespace

std::span<const PairFamily> PairFamilies() { return FAMILIES; }

const PairFamily* FindPairFamily(std::string_view name)
{
    const auto it = std::find_if(std::begin(FAMILIES), std::end(FAMILIES),
                                 [name](const PairFamily& f) { return f.name == name; });
    return it == std::end(FAMILIES) ? nullptr : &*it;
}

RingPair MakePair(const PairFamily& family, std::uint32_t seed)
{
    PairRandom random(family.name, seed);
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        RingPair pair = family.make(random, seed);
        pair.a = Merged(pair.a);
        pair.b = Merged(pair.b);
        if (family.fixedCount == 0) {
            pair.a = Mixed(random, pair.a);
            pair.b = Mixed(random, pair.b);
        }
        if (!RingProblem(pair.a) && !RingProblem(pair.b))
            return {ScaledRing(std::move(pair.a), family.exponent),
                    ScaledRing(std::move(pair.b), family.exponent)};
    }
    throw std::runtime_error(std::string(family.name) + " seed " + std::to_string(seed) +
                             ": no simple pair in " + std::to_string(ATTEMPTS) + " attempts");
}

}  // namespace clipora::clip_check
