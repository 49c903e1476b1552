/*
 * Tells which stage a scene is in, empties it, lists its polygons for drawing and moves them one
 * animation step on. The stage is derived from the inputs and the outcome at each call, so no
 * stored flag can disagree with them. Emptiness rests on the first input alone, so both inputs
 * have to be set or dropped together.
 */
#include "control/scene.h"

#include "control/format_text.h"

namespace clipora {

SceneStage Scene::Stage() const
{
    if (Empty())
        return SceneStage::Empty;
    return outcome ? SceneStage::Clipped : SceneStage::Inputs;
}

void Scene::Clear()
{
    // An outcome has to hold all three polygons: they are dereferenced here unchecked, while a
    // null input is passed over.
    if (outcome) {
        for (Polygon_2D* polygon : {outcome->result.get(), outcome->magenta.get(), outcome->cyan.get()})
            polygon->Clear();
    }
    for (const auto& input : inputs) {
        if (input)
            input->Clear();
    }
    *this = Scene{};
}

std::vector<std::shared_ptr<const Polygon_2D>> DrawingOrder(const Scene& scene, bool inputsOnly)
{
    if (scene.Empty())
        return {};
    std::vector<std::shared_ptr<const Polygon_2D>> order{scene.inputs[0], scene.inputs[1]};
    if (scene.outcome && !inputsOnly) {
        const ClipOutcome& clip = *scene.outcome;
        order.insert(order.end(), {clip.result, clip.magenta, clip.cyan, clip.result});
    }
    return order;
}

std::string SceneStateText(SceneStage stage, int playing, std::size_t pieces)
{
    if (stage == SceneStage::Empty)
        return "No scene";
    if (stage == SceneStage::Inputs)
        return playing != 0 ? "Spinning" : "Stopped";
    if (pieces == 0)
        return "Clipped: no piece";
    return FormatText("Clipped: %zu piece%s", pieces, pieces == 1 ? "" : "s");
}

void AdvanceScene(Scene& scene)
{
    // The result is drawn twice but moved once; it stands still anyway.
    std::vector<Polygon_2D*> moving{scene.inputs[0].get(), scene.inputs[1].get()};
    if (scene.outcome)
        moving.insert(moving.end(),
                      {scene.outcome->result.get(), scene.outcome->magenta.get(), scene.outcome->cyan.get()});
    for (Polygon_2D* polygon : moving) {
        if (polygon == nullptr)
            continue;
        // Velocities count per step, not per second: a spin of 0.01 turns the polygon by 0.1 in
        // ten steps.
        polygon->m_angle += polygon->m_angularVelocity;
        polygon->m_position = polygon->m_position + polygon->m_velocity;
    }
}

}  // namespace clipora
