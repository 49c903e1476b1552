#include "bench_pairs.h"

#include "pair_random.h"
#include "reference/reference_clippers.h"
#include "ring_shapes.h"

namespace clipora::bench {

namespace {

using namespace clipora::clip_check;

constexpr std::string_view SHAPES[] = {"staircase", "convex", "smooth", "spiky"};
constexpr int SIZES[] = {16, 64, 256, 1000, 5000};
constexpr Vector_2D CENTRE(640.0, 512.0);

}  // namespace

std::span<const std::string_view> PairShapes() { return SHAPES; }
std::span<const int> PairSizes() { return SIZES; }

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
        red = SpikyRing(random, n, 100.0, 300.0);
        // Nearly concentric, so each spike edge crosses a few of the other ring's.
        blue = Moved(Turned(SpikyRing(random, n, 100.0, 300.0), Vector_2D(), 0.7), Vector_2D(0.4, 0.3));
    }
    reference::SetRing(inputs.red, Moved(red, CENTRE));
    reference::SetRing(inputs.blue, Moved(blue, CENTRE));
}

}  // namespace clipora::bench
