#pragma once

#include <cstdio>

#include "pair_families.h"

namespace clipora::clip_check {

// Prints the pair as two lines, "a POLYGON((...))" and "b POLYGON((...))", in WKT with
// every number to 17 digits, each ring from its own start vertex in its own orientation.
void DumpPair(std::FILE* out, const RingPair& pair);

}  // namespace clipora::clip_check
