#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "geometry/polygon_set.h"
#include "pair_random.h"

namespace clipora::clip_check {

struct SetPair {
    PolygonSet a;
    PolygonSet b;
};

// A kind of generated pair of polygon sets, each valid by construction: polygons with
// holes, several parts, rings touching or nested across the two inputs.
struct SetFamily {
    std::string_view name;
    std::string_view description;
    SetPair (*make)(PairRandom& random);
    int fixedCount = 0;  // none are named cases; kept for the family runner
};

std::span<const SetFamily> SetFamilies();
const SetFamily* FindSetFamily(std::string_view name);

// The family's pair of one seed, every ring cleared of vertices closer than TOLERANCE_2D
// and given a random start and orientation; drawn again from the same random sequence
// until both sets are valid (PolygonSetProblem).
SetPair MakeSetPair(const SetFamily& family, std::uint32_t seed);

}  // namespace clipora::clip_check
