#pragma once

#include "geometry/polygon_2d.h"
#include "geometry/rect.h"

namespace clipora {

// Fills a freshly constructed polygon with a random rectilinear outline carved by a
// walk over a 6x6 cell grid, centred on the local origin, with drawing mode 10,
// solid fill, a random start angle and a random spin. Draws from DrawRandom().
void GenerateRandomPolygon(Polygon_2D* polygon, RECT area);

}  // namespace clipora
