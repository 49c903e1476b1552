#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "clipping/overlay.h"

namespace clipora {
namespace {

constexpr Operation OPERATIONS[] = {Operation::Intersection, Operation::Union, Operation::Difference,
                                    Operation::ExclusiveOr};

std::string RefusalOf(const PolygonSet& a, const PolygonSet& b, Operation operation)
{
    try {
        Overlay(a, b, operation);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "accepted";
}

// The pair: a square inside one whose corners lie at ±1e155. Each set is refused
// with the same words as a ring given to ClipRings, whichever operation and order.
TEST(Overlay, RefusesACoordinateBeyondTheLimitNamingTheInputAndTheRing)
{
    const PolygonSet square{{{{100, 100}, {300, 100}, {300, 250}, {100, 250}}, {}}};
    const Ring far{{-1e155, -1e155}, {1e155, -1e155}, {1e155, 1e155}, {-1e155, 1e155}};
    const PolygonSet withHole{{{{0, 0}, {400, 0}, {400, 400}, {0, 400}}, {{{10, 10}, {2e8, 10}, {10, 20}}}}};
    const std::string words = " is beyond ±1e+08, where the tolerance of 1e-05 cannot be resolved";
    for (const Operation operation : OPERATIONS) {
        SCOPED_TRACE(static_cast<int>(operation));
        EXPECT_EQ(RefusalOf(square, {{far, {}}}, operation),
                  "b: polygon 1, outer ring: vertex 1: coordinate -1e+155" + words);
        EXPECT_EQ(RefusalOf({{far, {}}}, square, operation),
                  "a: polygon 1, outer ring: vertex 1: coordinate -1e+155" + words);
        EXPECT_EQ(RefusalOf(square, withHole, operation),
                  "b: polygon 1, hole 1: vertex 2: coordinate 2e+08" + words);
    }
}

Ring Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

struct Refusal {
    const char* name;
    PolygonSet set;
    const char* words;
};

// What no cleaning at the tolerance mends is refused in the words of the validity check,
// whichever operation and order: the cleaning may neither cut rings where they cross nor
// drop a region wider than the tolerance.
TEST(Overlay, RefusesWhatStaysInvalidOnceCleaned)
{
    const PolygonSet square{{Box(100, 100, 300, 250), {}}};
    const Refusal refusals[] = {
        {"bow-tie",
         {{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {}}},
         "polygon 1, outer ring: edges 1 and 3 cross or touch"},
        {"hole outside its outer ring",
         {{Box(0, 0, 10, 10), {Box(20, 20, 30, 30)}}},
         "polygon 1, hole 1: not inside its outer ring"},
        {"hole crossing its outer ring",
         {{Box(0, 0, 10, 10), {Box(5, 5, 15, 8)}}},
         "polygon 1, outer ring: edge 2 crosses polygon 1, hole 1, edge 1"},
        {"holes inside one another",
         {{Box(0, 0, 10, 10), {Box(1, 1, 6, 6), Box(2, 2, 4, 4)}}},
         "polygon 1: holes 1 and 2 overlap"},
        {"part inside the other",
         {{Box(0, 0, 10, 10), {}}, {Box(2, 2, 4, 4), {}}},
         "polygons 1 and 2 overlap"},
        {"parts crossing",
         {{Box(0, 0, 2, 2), {}}, {Box(1, 1, 3, 3), {}}},
         "polygon 1, outer ring: edge 2 crosses polygon 2, outer ring, edge 1"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        for (const Operation operation : OPERATIONS) {
            EXPECT_EQ(RefusalOf(refusal.set, square, operation), std::string("a: ") + refusal.words);
            EXPECT_EQ(RefusalOf(square, refusal.set, operation), std::string("b: ") + refusal.words);
        }
    }
}

}  // namespace
}  // namespace clipora
