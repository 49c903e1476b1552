#pragma once

#include <cstdio>

#include "pair_families.h"
#include "set_families.h"

namespace clipora::clip_check {

// Prints the pair as two lines, "a POLYGON((...))" and "b POLYGON((...))", in WKT with
// every number to 17 digits, each ring from its own start vertex in its own orientation.
void DumpPair(std::FILE* out, const RingPair& pair);
// The two sets as WKT MULTIPOLYGONs, "a ..." and "b ...", every number as it reads back.
void DumpSetPair(std::FILE* out, const SetPair& pair);

}  // namespace clipora::clip_check
