#pragma once

#include "app/command_line.h"

namespace clipora {

// --export draws on Qt's offscreen platform, which needs no display; chosen before the
// application object exists, and only for --export.
void UseOffscreenPlatform();

// Builds the scene the options ask for (the scene file, or a random scene from the
// seed), takes the steps, clips if asked, and writes the picture, all without a
// window. Returns the exit status: 0 when written, 1 with the reason on stderr.
int RunHeadlessExport(const CommandLine& options);

}  // namespace clipora
