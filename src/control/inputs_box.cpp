/*
 * Measures the two inputs together as drawn, and can tell from the vertex lists alone whether
 * there is anything to measure.
 */
#include "control/inputs_box.h"

#include <limits>

#include "control/scene_controller.h"

namespace clipora {

std::optional<SceneBox> InputsBox(const Scene& scene)
{
    if (scene.Empty())
        return std::nullopt;
    constexpr double far = std::numeric_limits<double>::infinity();
    // The box starts inside out, so the first vertex sets both corners and later ones widen it,
    // across both inputs.
    SceneBox box{{far, far}, {-far, -far}};
    for (const auto& input : scene.inputs) {
        Polygon_2D placed;
        CopyBaked(*input, placed);
        placed.GetBoundingBox(box.min, box.max, Vector_2D(0.0, 0.0));
    }
    // Still inside out: no vertex has touched it.
    if (box.min.m_x > box.max.m_x)
        return std::nullopt;
    return box;
}

bool InputsHaveVertices(const Scene& scene)
{
    if (scene.Empty())
        return false;
    for (const auto& input : scene.inputs) {
        if (!input->m_vertices.empty())
            return true;
    }
    return false;
}

}  // namespace clipora
