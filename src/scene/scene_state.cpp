#include "scene/scene_state.h"

#include <algorithm>

namespace clipora {

std::vector<std::shared_ptr<Polygon_2D>> g_sceneList;
Polygon_2D* g_pDriftMagenta = nullptr;
Polygon_2D* g_pDriftCyan = nullptr;
const Vector_2D g_vecDriftCyan(100.0, -100.0);
const Vector_2D g_vecDriftMagenta(-100.0, 100.0);
Vector_2D g_vecTurnPoint(-100.0, 100.0);

void ClearScene()
{
    // Removed from the back; a polygon listed twice is cleared only when its last
    // entry goes, so no entry ever refers to a polygon that was released.
    while (!g_sceneList.empty()) {
        std::shared_ptr<Polygon_2D> polygon = std::move(g_sceneList.back());
        g_sceneList.pop_back();
        const bool listedAgain =
            std::find(g_sceneList.begin(), g_sceneList.end(), polygon) != g_sceneList.end();
        if (polygon && !listedAgain)
            polygon->Clear();
    }
    g_pDriftMagenta = nullptr;
    g_pDriftCyan = nullptr;
}

}  // namespace clipora
