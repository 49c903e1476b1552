#pragma once

#include <vector>

#include "clipping/clip_core.h"
#include "clipping/stretch_locations.h"

namespace clipora {

// What each operation keeps of a stretch, by where it lies against the other input: one
// table, for inputs whose interiors lie on the left of every ring. A shared stretch with
// the interiors on one side bounds the intersection and the union, and is kept once, in
// a's walk; with them on opposite sides it bounds only the difference, a's side of it.
// The difference runs along b's boundary inside a backwards, as its interior is then
// on the other side.
Keep KeepOf(Operation operation, Input walked, const StretchPlace& place);

// KeepOf for each stretch of one walk.
std::vector<Keep> KeepsOf(Operation operation, Input walked, const std::vector<StretchPlace>& places);

}  // namespace clipora
