#pragma once

#include <memory>

#include "geometry/polygon_2d.h"

namespace clipora {

// Unlinks from p's ring (not its children's) every vertex the clip leaves out (see
// KeptPoints): one that coincides with the one before it, or lies within TOLERANCE_2D
// of the line through its neighbours, as do all left out between them; stops at two
// (one where all coincide).
void RemoveCollinearVertices(Polygon_2D& p);

// Clips two polygons baked into one frame. Cleans both rings in place, then appends
// to g_sceneList the result (returned, never null), the magenta outline copy and the
// cyan chains, and sets g_pDriftMagenta, g_pDriftCyan and g_vecTurnPoint. The output
// links vertex objects of a and b; shared ownership keeps them alive.
std::shared_ptr<Polygon_2D> ClipPolygons(Polygon_2D& a, Polygon_2D& b);

}  // namespace clipora
