#pragma once

#include <optional>

#include "control/scene.h"
#include "control/view_transform.h"

namespace clipora {

// The box of the scene's two inputs as they are drawn (turned and placed), in scene
// coordinates; nothing while neither has a vertex.
std::optional<SceneBox> InputsBox(const Scene& scene);
// Whether InputsBox gives a box, asked without placing a vertex: the menus ask after
// every command, and a large ring would be copied each time.
bool InputsHaveVertices(const Scene& scene);

}  // namespace clipora
