/*
 * Makes the input pairs for the clip timings. The pairs of single rings are shaped around the
 * origin, where blue is turned and mostly also shifted slightly off red, and both are moved to the
 * shared centre at the very end. The plate with holes, the checkerboard and the circle against a
 * square are laid out directly in their final coordinates.
 */
#include "bench_pairs.h"

#include <cmath>
#include <numbers>

#include "pair_random.h"
#include "reference/reference_clippers.h"
#include "ring_shapes.h"

namespace clipora::bench {

namespace {

using namespace clipora::clip_check;

constexpr std::string_view SHAPES[] = {"staircase", "convex", "smooth", "spiky"};
constexpr int SIZES[] = {16, 64, 256, 1000, 5000};
constexpr int LARGE_SIZES[] = {20000, 100000};
constexpr Vector_2D CENTRE(640.0, 512.0);

// The square from corner to corner + side, counter-clockwise.
Ring Square(Vector_2D corner, double side)
{
    return {corner, corner + Vector_2D(side, 0.0), corner + Vector_2D(side, side),
            corner + Vector_2D(0.0, side)};
}

Ring Circle(int n, Vector_2D centre, double r)
{
    Ring ring;
    ring.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        // The last vertex stops one step short of a full turn, so the first is not repeated: n = 4
        // gives 0, 90, 180 and 270 degrees.
        const double angle = 2.0 * std::numbers::pi * k / n;
        ring.push_back(centre + Vector_2D(std::cos(angle), std::sin(angle)) * r);
    }
    return ring;
}

}  // namespace

std::span<const std::string_view> PairShapes() { return SHAPES; }
std::span<const int> PairSizes() { return SIZES; }
std::span<const int> LargePairSizes() { return LARGE_SIZES; }

void MakeBenchPair(std::string_view shape, int n, ClipInputs& inputs)
{
    PairRandom random(shape, static_cast<std::uint64_t>(n));
    Ring red;
    Ring blue;
    if (shape == "staircase") {
        red = StaircaseRing(n, 300.0);
        blue = Turned(red, Vector_2D(), 0.3);
    } else if (shape == "convex") {
        red = ConvexRing(random, n, 300.0, 250.0);
        blue = Moved(Turned(ConvexRing(random, n, 300.0, 250.0), Vector_2D(), 0.7), Vector_2D(40.0, 30.0));
    } else if (shape == "smooth") {
        red = SmoothRing(random, n, 300.0);
        blue = Moved(Turned(SmoothRing(random, n, 300.0), Vector_2D(), 0.7), Vector_2D(20.0, 10.0));
    } else {
        // Any name not matched above ends up here, so a new entry in SHAPES needs its own branch.
        red = SpikyRing(random, n, 100.0, 300.0);
        // Nearly concentric, so each spike edge crosses a few of the other ring's.
        blue = Moved(Turned(SpikyRing(random, n, 100.0, 300.0), Vector_2D(), 0.7), Vector_2D(0.4, 0.3));
    }
    // Moving to CENTRE comes last because the turns above pivot on the origin.
    reference::SetRing(inputs.red, Moved(red, CENTRE));
    reference::SetRing(inputs.blue, Moved(blue, CENTRE));
}

void MakeHolesPair(PolygonSet& a, PolygonSet& b)
{
    Polygon plate{Square(Vector_2D(0.0, 0.0), 1000.0), {}};
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            plate.holes.push_back(Square(Vector_2D(30.0 + 100.0 * column, 30.0 + 100.0 * row), 40.0));
    a = {Oriented(std::move(plate))};
    // The circle spans x 146 to 888 and y 112 to 854, inside the plate, so its boundary can only
    // cross hole edges.
    b = {Polygon{Circle(256, Vector_2D(517.0, 483.0), 371.0), {}}};
}

void MakeCheckerboardPair(PolygonSet& a, PolygonSet& b)
{
    constexpr int CELLS = 50;
    constexpr double CELL = 20.0;
    a.clear();
    // Even rows start at column 0 and odd ones at 1, giving 25 cells a row and 1250 in all, which
    // touch only at corners.
    for (int row = 0; row < CELLS; ++row)
        for (int column = row % 2; column < CELLS; column += 2)
            a.push_back({Square(Vector_2D(CELL * column, CELL * row), CELL), {}});
    const Vector_2D middle(CELLS * CELL * 0.5, CELLS * CELL * 0.5);
    b = {Polygon{Turned(Square(middle - Vector_2D(333.0, 333.0), 666.0), middle, 0.1), {}}};
}

void MakeCircleAndSquare(int n, Ring& circle, Ring& square)
{
    circle = Circle(n, CENTRE, 300.0);
    // The square runs from (490, 112) to (1290, 912), so only its left edge cuts the circle,
    // however large n is.
    square = Square(CENTRE - Vector_2D(150.0, 400.0), 800.0);
}

}  // namespace clipora::bench
