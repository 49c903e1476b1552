#pragma once

#include "geometry/polygon_set.h"

namespace clipora {

// TOLERANCE_2D is absolute, and right for inputs of the size of a screen. The overlay
// decides its tolerance questions in a frame where it is right for smaller inputs too:
// both inputs multiplied by 2^k, the result multiplied back by 2^-k. Multiplying a double
// by a power of two is exact (short of underflow), so the frame moves no point relative
// to another, and nothing past the entry needs to know of it.
//
// The rule: k > 0 only for inputs no screen holds, those whose every coordinate lies
// within ±1 (the largest magnitude M < 1), and those smaller than a pixel (extent L, the
// larger side of the box of both, below 1) that are yet more than
// TOLERANCE_SCALE_EXTENT across. Then k is the largest exponent that keeps L·2^k below
// FRAME_EXTENT and M·2^k below FRAME_LARGEST_COORDINATE: such an input is resolved as
// finely, for its size, as a scene thousands of pixels across, and its coordinates stay
// well inside LARGEST_COORDINATE. Everything else keeps TOLERANCE_2D exactly: every
// screen scene, pairs a few tolerances across at screen coordinates (the tolerance's own
// scale, where the clip's rules for points within it are what is tested), and inputs of
// extent 1 or more up to coordinates of 1e8.
//
// The trade-off: extent alone cannot tell longitude and latitude from pixels. Polygons
// in degrees away from (0, 0) whose extent is 1 degree or more keep the tolerance of
// 1e-5 degrees (about a metre), so detail of 1e-7 there is merged as a screen's would be.
// Taking every extent below 2^13 to the frame would resolve them, but would also change
// screen scenes under a few thousand pixels; taking every extent below 1 with no lower
// bound changes five of the overlay's own cases of pairs a few tolerances across. On
// other libraries' cases, 507 failing runs with no frame, 477 with the frame of M < 1
// alone, 357 with this rule and 349 with every extent below 1.
int ToleranceFrameExponent(const PolygonSet& a, const PolygonSet& b);

// Below 2^13, the size of a large screen.
inline constexpr double FRAME_EXTENT = 8192.0;
// 2^26, about 6.7e7, inside LARGEST_COORDINATE.
inline constexpr double FRAME_LARGEST_COORDINATE = 67108864.0;
// 64 tolerances: a pair smaller than that is at the tolerance's own scale.
inline constexpr double TOLERANCE_SCALE_EXTENT = 64 * TOLERANCE_2D;

// The tolerance of the frame of exponent k, in the input's own units: TOLERANCE_2D·2^-k.
double ToleranceInFrame(int exponent);

// Every point multiplied by 2^exponent.
PolygonSet ScaledPolygonSet(PolygonSet set, int exponent);
Ring ScaledRing(Ring ring, int exponent);

}  // namespace clipora
