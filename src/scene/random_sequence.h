#pragma once

#include <cstdint>

namespace clipora {

// The process-wide pseudo-random sequence, the classic 15-bit one:
// x = x * 214013 + 2531011 (mod 2^32), each draw yields (x >> 16) & 0x7FFF.
// A seed reproduces a scene exactly on every machine.
void SeedRandom(std::uint32_t seed);
int DrawRandom();  // 0 .. 32767

}  // namespace clipora
