#pragma once

#include "app/command_line.h"

namespace clipora {

// Builds the scene the options ask for (the scene file, or a random scene from the
// seed), takes the steps, clips or picks a step of the step-through if asked, and writes
// the picture in the format its extension names (see ExportPicture), all without a window and without a
// display. Returns the exit status: 0 when written, 1 with the reason on stderr.
int RunHeadlessExport(const CommandLine& options);

}  // namespace clipora
