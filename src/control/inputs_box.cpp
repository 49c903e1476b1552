#include "control/inputs_box.h"

#include <algorithm>
#include <limits>

#include "control/scene_controller.h"
#include "scene/scene_state.h"

namespace clipora {

std::optional<SceneBox> InputsBox()
{
    constexpr double far = std::numeric_limits<double>::infinity();
    SceneBox box{{far, far}, {-far, -far}};
    const std::size_t inputs = std::min<std::size_t>(2, g_sceneList.size());
    for (std::size_t i = 0; i < inputs; ++i) {
        Polygon_2D placed;
        CopyBaked(*g_sceneList[i], placed);
        placed.GetBoundingBox(box.min, box.max, Vector_2D(0.0, 0.0));
    }
    if (box.min.m_x > box.max.m_x)
        return std::nullopt;
    return box;
}

bool InputsHaveVertices()
{
    const std::size_t inputs = std::min<std::size_t>(2, g_sceneList.size());
    for (std::size_t i = 0; i < inputs; ++i) {
        if (!g_sceneList[i]->m_vertices.empty())
            return true;
    }
    return false;
}

}  // namespace clipora
