#pragma once

#include "clipping/clip_core.h"
#include "pair_random.h"

namespace clipora::clip_check {

// Ring shapes for the generated pairs and the benchmarks, centred on the origin unless
// said otherwise. Angles advance anticlockwise; Mixed() scrambles start and orientation.

// Points on an ellipse at n random, ordered angles: strictly convex.
Ring ConvexRing(PairRandom& random, int n, double rx, double ry);
// n random, ordered angles, each at a radius from [rMin, rMax]: star-shaped about the
// origin, so every scaled-down copy lies inside it.
Ring StarRing(PairRandom& random, int n, double rMin, double rMax);
// n nearly even angles on a circle of radius r made wavy by a few low harmonics.
Ring SmoothRing(PairRandom& random, int n, double r);
// n nearly even angles, alternately at about rIn and rOut: a ring of n / 2 spikes.
Ring SpikyRing(PairRandom& random, int n, double rIn, double rOut);
// A rectilinear staircase of about n vertices tracing a circle of radius r.
Ring StaircaseRing(int n, double r);
// A rectilinear ring on the unit grid, x-monotone: `columns` columns of random integer
// spans within [0, height], each overlapping the next. No vertex lies between two
// collinear neighbours.
Ring ColumnsRing(PairRandom& random, int columns, int height);
// The right half of the ellipse with semi-axes rx, ry: `arcPoints` points strictly to
// the right of x = 0 and the two ends (0, -ry) and (0, ry), so its edge on x = 0 is exact.
Ring HalfEllipseRing(PairRandom& random, int arcPoints, double rx, double ry);

Ring Moved(const Ring& ring, Vector_2D shift);
// Turned by angle (radians, anticlockwise) about the given point.
Ring Turned(const Ring& ring, Vector_2D about, double angle);
Ring Scaled(const Ring& ring, Vector_2D about, double factor);
// x becomes -x: the mirror image, with the opposite orientation.
Ring Mirrored(const Ring& ring);
Ring Transposed(const Ring& ring);
// The same ring from a random start vertex, in a random orientation.
Ring Mixed(PairRandom& random, const Ring& ring);
// Drops each vertex within TOLERANCE_2D of the one kept before it (the last one also
// against the first), as the ring invariant asks.
Ring Merged(const Ring& ring);

}  // namespace clipora::clip_check
