#pragma once

#include "geometry/polygon_set.h"

namespace clipora {

// TOLERANCE_2D is absolute, and right for inputs of the size of a screen. The overlay
// decides its tolerance questions in a frame where it is right for any input: both
// inputs multiplied by 2^k, the result multiplied back by 2^-k. Multiplying a double by
// a power of two is exact (short of underflow), so the frame changes no point's
// position relative to another, and nothing past the entry needs to know of it.
//
// The rule, on the largest magnitude M of any coordinate of the two inputs: k = 0 while
// M >= 1, so that everything of screen size, whatever its extent, keeps TOLERANCE_2D
// exactly; for smaller inputs k is the largest exponent that leaves M below
// TOLERANCE_FRAME_TOP, so that such an input is resolved as finely, relative to its
// size, as a scene a few thousand pixels across.
int ToleranceFrameExponent(const PolygonSet& a, const PolygonSet& b);

// Where the frame of ToleranceFrameExponent takes the largest coordinate of a small
// input: below 2^13, the size of a large screen.
inline constexpr double TOLERANCE_FRAME_TOP = 8192.0;

// The tolerance of the frame of exponent k, in the input's own units: TOLERANCE_2D·2^-k.
double ToleranceInFrame(int exponent);

// Every point multiplied by 2^exponent.
PolygonSet ScaledPolygonSet(PolygonSet set, int exponent);
Ring ScaledRing(Ring ring, int exponent);

}  // namespace clipora
