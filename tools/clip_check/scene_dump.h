#pragma once

#include <cstdio>

namespace clipora::clip_check {

// Prints every polygon of g_sceneList, each entry followed by its children (path
// "2.0" is entry 2's first child), one line each, every number with %.17g.
void DumpScene(std::FILE* out);

}  // namespace clipora::clip_check
