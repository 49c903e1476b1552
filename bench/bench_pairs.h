#pragma once

#include <span>
#include <string_view>

#include "demo_scenes.h"
#include "geometry/polygon_set.h"

namespace clipora::bench {

// The ring shapes the clip is timed on at growing sizes; the large sizes run on request.
std::span<const std::string_view> PairShapes();
std::span<const int> PairSizes();
std::span<const int> LargePairSizes();

// Two rings of about n vertices of the shape, centred near each other so that their
// boundaries cross all the way round; the same pair on every run.
void MakeBenchPair(std::string_view shape, int n, ClipInputs& inputs);

// A square with a 10 x 10 grid of holes, and a ring that runs across rows of them.
void MakeHolesPair(PolygonSet& a, PolygonSet& b);

// The black cells of a 50 x 50 checkerboard, and a square turned a little across it.
void MakeCheckerboardPair(PolygonSet& a, PolygonSet& b);

// A circle of n vertices against a square across its middle: the step-through at size.
void MakeCircleAndSquare(int n, Ring& circle, Ring& square);

}  // namespace clipora::bench
