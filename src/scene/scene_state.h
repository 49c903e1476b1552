#pragma once

#include <memory>
#include <vector>

#include "geometry/polygon_2d.h"

namespace clipora {

// The scene: top-level polygons in drawing and stepping order. The clip result is
// listed twice (before and after the drifting pieces), so entries are shared and a
// polygon listed twice is one polygon, released once.
extern std::vector<std::shared_ptr<Polygon_2D>> g_sceneList;

// Non-owning references to the drifting pieces of the last clipping; null whenever
// the scene holds no clipping output.
extern Polygon_2D* g_pDriftMagenta;
extern Polygon_2D* g_pDriftCyan;

extern const Vector_2D g_vecDriftCyan;  // (100, -100): total drift of the cyan chains
extern const Vector_2D
    g_vecDriftMagenta;            // (-100, 100): total drift of the magenta copy, its far turning point
extern Vector_2D g_vecTurnPoint;  // alternates between g_vecDriftMagenta and (0, 0)

// Empties the scene, releasing each distinct polygon once, and nulls the drift
// references. g_vecTurnPoint is left for the next clipping to set.
void ClearScene();

}  // namespace clipora
