#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace clipora::clip_check {

// The generated pairs' one source of chance. Only the engine's raw output is used (its
// sequence is fixed by the standard, the distributions' are not), so a seed gives the
// same pair on every compiler and machine.
class PairRandom {
public:
    // Different families draw different pairs from the same seed.
    PairRandom(std::string_view family, std::uint64_t seed);

    // Uniform in [lo, hi).
    double Uniform(double lo, double hi);
    // Uniform in the logarithm: every decade of [lo, hi) is as likely.
    double LogUniform(double lo, double hi);
    // Uniform in [lo, hi], both ends included.
    int Int(int lo, int hi);
    bool Coin();

private:
    std::mt19937_64 m_engine;
};

}  // namespace clipora::clip_check
