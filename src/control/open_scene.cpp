/*
 * Replaces the whole scene by a described one: it leaves the step-through, empties the scene,
 * rebuilds each input in its slot, and repaints once, when inputs and operation are all in place.
 */
#include "control/input_polygons.h"
#include "control/input_set.h"
#include "control/scene_controller.h"

namespace clipora {

void SceneController::OpenScene(const SceneDescription& scene)
{
    LeaveClipSteps();
    m_scene.Clear();
    for (std::size_t i = 0; i < scene.polygons.size(); ++i) {
        const PolygonDescription& kept = scene.polygons[i];
        std::shared_ptr<Polygon_2D> polygon = MakeInputPolygon(i);
        SetRingPoints(*polygon, kept.ring);
        // The ring points stay in the polygon's own frame; position and angle are stored beside
        // them, not applied to them.
        polygon->m_position = kept.position;
        polygon->m_angle = kept.angle;
        polygon->m_angularVelocity = kept.spin;
        SetMoreRings(*polygon, kept.more);
        m_scene.inputs[i] = std::move(polygon);
    }
    // The file's reader refused any other name.
    m_scene.operation = OperationNamed(scene.operation).value_or(DEFAULT_OPERATION);
    m_host.RepaintNow();
}

}  // namespace clipora
