#pragma once

#include <cstdio>

#include "control/scene.h"

namespace clipora::clip_check {

// Prints every polygon of the scene in DrawingOrder, each followed by its children (path
// "2.0" is polygon 2's first child), one line each, every number with %.17g.
void DumpScene(std::FILE* out, const Scene& scene);

}  // namespace clipora::clip_check
