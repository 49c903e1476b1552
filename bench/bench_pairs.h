#pragma once

#include <span>
#include <string_view>

#include "demo_scenes.h"

namespace clipora::bench {

// The ring shapes the clip is timed on at growing sizes.
std::span<const std::string_view> PairShapes();
std::span<const int> PairSizes();

// Two rings of about n vertices of the shape, centred near each other so that their
// boundaries cross all the way round; the same pair on every run.
void MakeBenchPair(std::string_view shape, int n, ClipInputs& inputs);

}  // namespace clipora::bench
