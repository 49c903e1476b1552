#pragma once

namespace clipora {

// Whether the hatch style draws its line colour at (x, y) of the surface; the
// pattern repeats every 8 pixels from the surface's origin. Unknown styles draw nothing.
bool HatchCovers(short style, int x, int y);

}  // namespace clipora
