#pragma once

#include <memory>

#include "geometry/polygon_2d.h"

namespace clipora {

// Unlinks every vertex of p's ring (not its children's) that lies on the line through
// its neighbours or coincides with one; stops at two vertices.
void RemoveCollinearVertices(Polygon_2D& p);

// Clips two polygons baked into one frame. Cleans both rings in place, then appends
// to g_sceneList the result (returned, never null), the magenta outline copy and the
// cyan chains, and sets g_pDriftMagenta, g_pDriftCyan and g_vecTurnPoint. The output
// links vertex objects of a and b; shared ownership keeps them alive.
std::shared_ptr<Polygon_2D> ClipPolygons(Polygon_2D& a, Polygon_2D& b);

}  // namespace clipora
