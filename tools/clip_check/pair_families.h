#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "clipping/clip_core.h"
#include "pair_random.h"

namespace clipora::clip_check {

struct RingPair {
    Ring a;
    Ring b;
};

// The reference that is exact for a family's pairs.
enum class ExactReference {
    // Boost.Geometry in doubles, generic positions; Clipper settles a pair where the two
    // disagree or Boost gives up.
    Boost,
    // Clipper alone, on an integer grid fine enough for the pair's coordinates: exact on
    // grid coordinates and on shared or collinear edges, where doubles are not.
    Clipper,
};

// A kind of generated pair of simple rings.
struct PairFamily {
    std::string_view name;
    std::string_view description;
    RingPair (*make)(PairRandom& random, std::uint32_t seed);
    ExactReference exact = ExactReference::Boost;
    // A family of named cases has exactly this many pairs, seeds 1 to fixedCount, each
    // as written: neither start vertex nor orientation is scrambled.
    int fixedCount = 0;
    // Pairs made at the size of a screen and multiplied by 2^exponent, clipped through the
    // overlay for every operation and judged in the band of the tolerance times
    // 2^exponent: a power of two is exact, so such a pair must clip as exactly as on the
    // screen (see ToleranceFrameExponent).
    int exponent = 0;
};

std::span<const PairFamily> PairFamilies();
const PairFamily* FindPairFamily(std::string_view name);

// The family's pair of one seed, with vertices closer than TOLERANCE_2D merged; drawn
// again from the same random sequence until both rings are simple (RingProblem).
RingPair MakePair(const PairFamily& family, std::uint32_t seed);

}  // namespace clipora::clip_check
