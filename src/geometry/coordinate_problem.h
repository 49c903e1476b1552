#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "geometry/vector_2d.h"

namespace clipora {

// The largest magnitude a coordinate may have. The doubles near x lie at most |x|·2^-52
// apart, so within ±1e8 they are at most 2^-26 ≈ 1.5e-8 apart (as 1e8 < 2^27), under a
// six-hundredth of TOLERANCE_2D: a difference, a distance or a side test of such points
// carries a rounding far below the tolerance, and whether two points coincide is decided
// by the points and not by the rounding. Beyond it the spacing grows with |x| until, near
// 4.5e10, it is the tolerance itself. The figure takes in the largest coordinates the clip
// is checked with (pairs near 2e7, strips reaching 6.4e7), and a view of any screen lies
// far inside it.
inline constexpr double LARGEST_COORDINATE = 1e8;
static_assert(LARGEST_COORDINATE * std::numeric_limits<double>::epsilon() < TOLERANCE_2D / 400);

// Whether a number can be a coordinate: finite and within LARGEST_COORDINATE (a NaN fails
// the comparison). The one rule behind CoordinateProblem, cheap enough to ask of every
// vertex before any words are made.
inline bool WithinCoordinateRange(double value) { return std::fabs(value) <= LARGEST_COORDINATE; }
inline bool IsCoordinate(const Vector_2D& point)
{
    return WithinCoordinateRange(point.m_x) && WithinCoordinateRange(point.m_y);
}

// Why a number cannot be read as a value at all, "not a number" or "not a finite
// number"; nothing for a finite one.
std::optional<std::string> NumberProblem(double value);

// Why a number cannot be a coordinate, in the words of the refusals: NumberProblem, or
// a magnitude beyond LARGEST_COORDINATE ("coordinate 1e+155 is beyond ±1e+08, where the
// tolerance of 1e-05 cannot be resolved"); nothing when it can.
std::optional<std::string> CoordinateProblem(double value);

// CoordinateProblem of x, then of y.
std::optional<std::string> PointProblem(const Vector_2D& point);

}  // namespace clipora
