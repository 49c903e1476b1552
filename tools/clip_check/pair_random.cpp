/*
 * Seeds one 64-bit Mersenne Twister from a hash of the family name mixed with the seed, then
 * shapes its raw output into numbers, one engine draw per call.
 */
#include "pair_random.h"

#include <cmath>

namespace clipora::clip_check {

namespace {

std::uint64_t NameHash(std::string_view name)
{
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

PairRandom::PairRandom(std::string_view family, std::uint64_t seed)
    : m_engine(NameHash(family) ^ (seed * 0x9E3779B97F4A7C15ull))
{
}

double PairRandom::Uniform(double lo, double hi)
{
    // The top 53 bits fit a double exactly, so unit runs from 0 to 1 - 2^-53.
    const double unit = static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * unit;
}

double PairRandom::LogUniform(double lo, double hi) { return std::exp(Uniform(std::log(lo), std::log(hi))); }

int PairRandom::Int(int lo, int hi)
{
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(m_engine() % span);
}

bool PairRandom::Coin() { return (m_engine() >> 63) != 0; }

}  // namespace clipora::clip_check
