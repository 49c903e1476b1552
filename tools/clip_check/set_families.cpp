#include "set_families.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "find_by_name.h"
#include "geometry/polygon_set_problem.h"
#include "ring_shapes.h"

namespace clipora::clip_check {

namespace {

constexpr double TURN = 2.0 * std::numbers::pi;
constexpr Vector_2D CENTRE(500.0, 500.0);
constexpr int ATTEMPTS = 100;

Ring Box(Vector_2D low, Vector_2D high)
{
    return {low, Vector_2D(high.m_x, low.m_y), high, Vector_2D(low.m_x, high.m_y)};
}

// Every ring of the set moved through the same steps, so points shared between rings,
// and between the two sets, stay shared.
template <typename Step>
PolygonSet EachRing(PolygonSet set, Step step)
{
    for (Polygon& polygon : set) {
        polygon.outer = step(polygon.outer);
        for (Ring& hole : polygon.holes)
            hole = step(hole);
    }
    return set;
}

PolygonSet Shifted(PolygonSet set, Vector_2D shift)
{
    return EachRing(std::move(set), [shift](const Ring& ring) { return Moved(ring, shift); });
}

Vector_2D RandomShift(PairRandom& random, double extent)
{
    return {random.Uniform(-0.5, 0.5) * extent, random.Uniform(-0.5, 0.5) * extent};
}

// Both sets scaled about the origin, turned and moved to `at` together.
SetPair Placed(SetPair pair, PairRandom& random, double scale, Vector_2D at)
{
    const double angle = random.Coin() ? random.Uniform(0.0, TURN) : 0.0;
    const auto step = [&](const Ring& ring) { return Moved(Turned(Scaled(ring, {}, scale), {}, angle), at); };
    return {EachRing(std::move(pair.a), step), EachRing(std::move(pair.b), step)};
}

// A convex or star-shaped ring of about the given radius about the origin: both
// star-shaped, so a copy scaled down about the origin lies inside.
Ring Blob(PairRandom& random, double radius)
{
    if (random.Coin())
        return ConvexRing(random, random.Int(3, 16), radius, radius * random.Uniform(0.4, 1.0));
    return StarRing(random, random.Int(5, 24), radius * random.Uniform(0.3, 0.8), radius);
}

// The centres of `count` cells of side `cell` in rows of about the square root's length,
// starting at the origin.
std::vector<Vector_2D> CellCentres(int count, double cell)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    std::vector<Vector_2D> centres;
    for (int k = 0; k < count; ++k)
        centres.emplace_back((k % columns + 0.5) * cell, (k / columns + 0.5) * cell);
    return centres;
}

// One polygon whose outer ring is a box around `count` cells, a blob hole in each.
Polygon Holed(PairRandom& random, int count, double cell)
{
    Polygon polygon;
    double right = 0.0;
    double top = 0.0;
    for (const Vector_2D& centre : CellCentres(count, cell)) {
        polygon.holes.push_back(Moved(Blob(random, 0.4 * cell), centre));
        right = std::max(right, centre.m_x + 0.5 * cell);
        top = std::max(top, centre.m_y + 0.5 * cell);
    }
    const double margin = random.Uniform(0.05, 1.0) * cell;
    polygon.outer = Box(Vector_2D(-margin, -margin), Vector_2D(right + margin, top + margin));
    return polygon;
}

// `count` blobs in cells of their own, some with a scaled-down copy as a hole.
PolygonSet Parts(PairRandom& random, int count, double cell)
{
    PolygonSet set;
    for (const Vector_2D& centre : CellCentres(count, cell)) {
        const Ring blob = Blob(random, 0.45 * cell);
        Polygon part{Moved(blob, centre), {}};
        if (random.Int(0, 2) == 0)
            part.holes.push_back(Moved(Scaled(blob, {}, random.Uniform(0.2, 0.6)), centre));
        set.push_back(std::move(part));
    }
    return set;
}

// A blob or a box somewhere over the square [0, extent]^2.
PolygonSet Other(PairRandom& random, double extent)
{
    const Vector_2D at(random.Uniform(0.0, extent), random.Uniform(0.0, extent));
    if (random.Coin())
        return {{Moved(Blob(random, random.Uniform(0.1, 0.8) * extent), at), {}}};
    const Vector_2D half(random.Uniform(0.05, 0.6) * extent, random.Uniform(0.05, 0.6) * extent);
    return {{Box(at - half, at + half), {}}};
}

SetPair Holes(PairRandom& random)
{
    const int count = random.Int(1, 50);
    const double cell = random.Uniform(10.0, 60.0);
    const double extent = std::ceil(std::sqrt(static_cast<double>(count))) * cell;
    PolygonSet a{Holed(random, count, cell)};
    PolygonSet b = random.Coin()
                       ? Other(random, extent)
                       : Shifted({Holed(random, random.Int(1, 50), cell)}, RandomShift(random, extent));
    return Placed({std::move(a), std::move(b)}, random, 1.0, CENTRE - Vector_2D(extent, extent) * 0.5);
}

SetPair MultiPolygons(PairRandom& random)
{
    const double cell = random.Uniform(10.0, 80.0);
    const int count = random.Int(2, 20);
    const double extent = std::ceil(std::sqrt(static_cast<double>(count))) * cell;
    PolygonSet a = Parts(random, count, cell);
    PolygonSet b;
    if (random.Int(0, 2) == 0) {
        b = Other(random, extent);
    } else {
        b = Shifted(Parts(random, random.Int(2, 20), cell * random.Uniform(0.5, 1.5)),
                    RandomShift(random, extent));
    }
    return Placed({std::move(a), std::move(b)}, random, 1.0, CENTRE - Vector_2D(extent, extent) * 0.5);
}

// a's hole is b's outer ring, point for point; b may have a hole of its own and a part
// beside a.
SetPair HoleIsOuterRing(PairRandom& random)
{
    const double radius = random.Uniform(50.0, 300.0);
    const Ring hole = Blob(random, random.Uniform(0.2, 0.7) * radius);
    const Ring outer = ConvexRing(random, random.Int(3, 40), radius, radius * random.Uniform(0.8, 1.0));
    SetPair pair{{{outer, {hole}}}, {{hole, {}}}};
    if (random.Coin())
        pair.b.front().holes.push_back(Scaled(hole, {}, random.Uniform(0.2, 0.8)));
    if (random.Coin())
        pair.b.push_back({Moved(Blob(random, 0.3 * radius), Vector_2D(2.5 * radius, 0.0)), {}});
    return Placed(std::move(pair), random, 1.0, CENTRE);
}

// A box on the integer grid with triangle holes whose tips are vertices of the box:
// at its corners, and on its sides three or more apart.
Polygon TouchingHoles(PairRandom& random, int width, int height)
{
    std::vector<Vector_2D> bottom, right, top, left;
    std::vector<Ring> holes;
    for (int x = 4; x <= width - 4; x += 3) {
        if (random.Coin()) {
            bottom.emplace_back(x, 0);
            holes.push_back({Vector_2D(x, 0), Vector_2D(x + 1, 2), Vector_2D(x - 1, 2)});
        }
        if (random.Coin()) {
            top.emplace_back(x, height);
            holes.push_back(
                {Vector_2D(x, height), Vector_2D(x - 1, height - 2), Vector_2D(x + 1, height - 2)});
        }
    }
    for (int y = 4; y <= height - 4; y += 3) {
        if (random.Coin()) {
            right.emplace_back(width, y);
            holes.push_back({Vector_2D(width, y), Vector_2D(width - 2, y + 1), Vector_2D(width - 2, y - 1)});
        }
        if (random.Coin()) {
            left.emplace_back(0, y);
            holes.push_back({Vector_2D(0, y), Vector_2D(2, y - 1), Vector_2D(2, y + 1)});
        }
    }
    const Vector_2D corners[] = {
        {0, 0}, {double(width), 0}, {double(width), double(height)}, {0, double(height)}};
    const Vector_2D inwards[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int k = 0; k < 4; ++k)
        if (random.Coin())
            holes.push_back({corners[k], corners[k] + Vector_2D(2 * inwards[k].m_x, inwards[k].m_y),
                             corners[k] + Vector_2D(inwards[k].m_x, 2 * inwards[k].m_y)});
    Polygon polygon;
    polygon.outer.push_back(corners[0]);
    polygon.outer.insert(polygon.outer.end(), bottom.begin(), bottom.end());
    polygon.outer.push_back(corners[1]);
    polygon.outer.insert(polygon.outer.end(), right.begin(), right.end());
    polygon.outer.push_back(corners[2]);
    polygon.outer.insert(polygon.outer.end(), top.rbegin(), top.rend());
    polygon.outer.push_back(corners[3]);
    polygon.outer.insert(polygon.outer.end(), left.rbegin(), left.rend());
    polygon.holes = std::move(holes);
    return polygon;
}

SetPair HolesTouchingOuterRing(PairRandom& random)
{
    const int width = random.Int(8, 40);
    const int height = random.Int(8, 40);
    PolygonSet a{TouchingHoles(random, width, height)};
    PolygonSet b;
    switch (random.Int(0, 2)) {
    case 0: {
        // On the same grid: shared edges and tips on the other's edges.
        const Vector_2D low(random.Int(-4, width), random.Int(-4, height));
        b = {{Box(low, low + Vector_2D(random.Int(1, width), random.Int(1, height))), {}}};
        break;
    }
    case 1:
        b = Other(random, std::max(width, height));
        break;
    default: {
        const Vector_2D shift(random.Int(-width / 2, width / 2), random.Int(-height / 2, height / 2));
        b = Shifted({TouchingHoles(random, random.Int(8, 40), random.Int(8, 40))}, shift);
    }
    }
    return Placed({std::move(a), std::move(b)}, random, random.Uniform(1.0, 20.0), CENTRE);
}

// Annuli of one convex shape scaled about the origin, outer and hole by turns from the
// largest radius down; the last may be solid.
PolygonSet Annuli(PairRandom& random, const Ring& shape, int rings)
{
    std::vector<int> radii;
    while (static_cast<int>(radii.size()) < rings) {
        const int radius = random.Int(1, 24);
        if (std::find(radii.begin(), radii.end(), radius) == radii.end())
            radii.push_back(radius);
    }
    std::sort(radii.rbegin(), radii.rend());
    PolygonSet set;
    for (std::size_t k = 0; k < radii.size(); k += 2) {
        set.push_back({Scaled(shape, {}, radii[k]), {}});
        if (k + 1 < radii.size())
            set.back().holes.push_back(Scaled(shape, {}, radii[k + 1]));
    }
    return set;
}

// Rings of one shape nested several deep, a's and b's interleaved: a's part inside b's
// hole inside a's part's hole, some rings the same in both; or b moved off the centre,
// so that its rings cross a's.
SetPair Nested(PairRandom& random)
{
    const Ring shape = ConvexRing(random, random.Int(3, 30), 1.0, random.Uniform(0.5, 1.0));
    SetPair pair{Annuli(random, shape, random.Int(2, 8)), Annuli(random, shape, random.Int(2, 8))};
    if (random.Int(0, 3) == 0)
        pair.b = Shifted(std::move(pair.b), RandomShift(random, 6.0));
    return Placed(std::move(pair), random, random.Uniform(2.0, 15.0), CENTRE);
}

// A board of unit squares, the dark ones a's parts, touching at their corners, against a
// box or a box with a hole, on the board's grid or anywhere.
SetPair Checkerboard(PairRandom& random)
{
    const int columns = random.Int(2, 16);
    const int rows = random.Int(2, 16);
    SetPair pair;
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            if ((i + j) % 2 == 0)
                pair.a.push_back({Box(Vector_2D(i, j), Vector_2D(i + 1, j + 1)), {}});
    const bool onGrid = random.Coin();
    const auto coordinate = [&](double lo, double hi) {
        return onGrid ? std::round(random.Uniform(lo, hi)) : random.Uniform(lo, hi);
    };
    const Vector_2D low(coordinate(-2.0, columns - 1.0), coordinate(-2.0, rows - 1.0));
    const Vector_2D high = low + Vector_2D(coordinate(1.0, columns + 2.0), coordinate(1.0, rows + 2.0));
    pair.b.push_back({Box(low, high), {}});
    const Vector_2D size = high - low;
    if (random.Coin() && size.m_x > 2.0 && size.m_y > 2.0) {
        const Vector_2D inset(coordinate(0.5, 0.45 * size.m_x), coordinate(0.5, 0.45 * size.m_y));
        pair.b.back().holes.push_back(Box(low + inset, high - inset));
    }
    if (!onGrid && random.Coin()) {
        const double angle = random.Uniform(0.0, TURN);
        pair.b = EachRing(std::move(pair.b), [angle, centre = (low + high) * 0.5](const Ring& ring) {
            return Turned(ring, centre, angle);
        });
    }
    return Placed(std::move(pair), random, random.Uniform(1.0, 40.0), CENTRE);
}

constexpr SetFamily FAMILIES[] = {
    {"holes", "a polygon with 1 to 50 holes against a ring, a box or another such polygon", Holes},
    {"parts", "multipolygons of 2 to 20 parts, some with holes, against another or a ring", MultiPolygons},
    {"holeouter", "a hole equal to the other input's outer ring", HoleIsOuterRing},
    {"holetouch", "holes touching their outer ring at a vertex, against a box or another such polygon",
     HolesTouchingOuterRing},
    {"deep", "rings nested several deep across the two inputs, some shared, or shifted to cross", Nested},
    {"checker", "checkerboards of up to 128 squares touching at corners against a box or a ring",
     Checkerboard},
};

}  // namespace

std::span<const SetFamily> SetFamilies() { return FAMILIES; }

const SetFamily* FindSetFamily(std::string_view name) { return FindByName(SetFamilies(), name); }

SetPair MakeSetPair(const SetFamily& family, std::uint32_t seed)
{
    PairRandom random(family.name, seed);
    const auto mixed = [&random](const Ring& ring) { return Mixed(random, Merged(ring)); };
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        SetPair pair = family.make(random);
        pair.a = EachRing(std::move(pair.a), mixed);
        pair.b = EachRing(std::move(pair.b), mixed);
        if (!PolygonSetProblem(pair.a) && !PolygonSetProblem(pair.b))
            return pair;
    }
    throw std::runtime_error(std::string(family.name) + " seed " + std::to_string(seed) +
                             ": no valid pair of sets in " + std::to_string(ATTEMPTS) + " attempts");
}

}  // namespace clipora::clip_check
