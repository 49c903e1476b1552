#include "scene/random_sequence.h"

namespace clipora {

namespace {

// Unseeded, the sequence starts as if seeded with 1, as the C library's does.
std::uint32_t g_randomState = 1;

}  // namespace

void SeedRandom(std::uint32_t seed) { g_randomState = seed; }

int DrawRandom()
{
    // Unsigned arithmetic wraps modulo 2^32, which is the sequence's modulus.
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int>((g_randomState >> 16) & 0x7FFFu);
}

}  // namespace clipora
