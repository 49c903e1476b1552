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

}  // namespace
}  // namespace clipora
