#include "app/headless_export.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "app/export_picture.h"
#include "app/scene_json.h"
#include "control/inputs_box.h"
#include "control/recording_scene_host.h"
#include "control/scene_controller.h"
#include "scene/random_sequence.h"
#include "view/render_scene.h"

namespace clipora {

namespace {

int Fail(const std::string& reason)
{
    std::fprintf(stderr, "clipora: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int RunHeadlessExport(const CommandLine& options)
{
    // Refused before any work, so nothing is built for a picture that cannot be written.
    if (const std::string problem = PictureFormatProblem(options.exportPath); !problem.empty())
        return Fail(problem);
    RecordingSceneHost host;
    host.SetViewRect(RECT{0, 0, options.width, options.height});
    host.m_bPlaying = 0;
    SceneController controller(host);
    SeedRandom(options.seed ? *options.seed : static_cast<std::uint32_t>(std::time(nullptr)));

    if (options.sceneFile.isEmpty()) {
        controller.ResetScene();
    } else {
        const SceneReading reading = ReadSceneFile(options.sceneFile);
        if (!reading.scene)
            return Fail("cannot open " + options.sceneFile.toStdString() + ": " + reading.problem);
        controller.OpenScene(*reading.scene);
    }
    // After the file, whose own operation the one asked for on the command line overrides.
    if (options.operation)
        controller.ChooseOperation(*options.operation);
    // As the window shows a scene new or opened: at the default zoom, unless cut off there.
    const RECT area{0, 0, options.width, options.height};
    ViewTransform view;
    if (const std::optional<SceneBox> box = InputsBox(controller.GetScene()))
        view = ShowingWhole(view, *box, area);
    for (int i = 0; i < options.steps; ++i)
        controller.AnimationStep();
    if (options.clip) {
        controller.StartClipping();
        if (!controller.GetScene().outcome)
            return Fail(host.Problems().empty() ? "--clip: the scene has no two polygons to clip"
                                                : host.Problems().back());
        // An operation that leaves nothing is a clip all the same: its picture is written,
        // and the line the status bar would show is told.
        if (!host.Problems().empty())
            std::fprintf(stderr, "clipora: %s\n", host.Problems().back().c_str());
    }
    const ClipStepThrough* steps = nullptr;
    if (options.step > 0) {
        controller.StepClipForward();
        if (!host.Problems().empty())
            return Fail(host.Problems().back());
        steps = controller.ClipSteps();
        if (steps == nullptr)
            return Fail("--step: the scene has no two polygons to step through");
        const std::size_t count = steps->steps.size();
        if (static_cast<std::size_t>(options.step) > count)
            return Fail("--step " + std::to_string(options.step) +
                        " is out of range: this scene's "
                        "step-through has " +
                        std::to_string(count) + " steps");
        for (int i = 1; i < options.step; ++i)
            controller.StepClipForward();
    }

    const QSize size(options.width, options.height);
    std::string error;
    if (!ExportPicture(options.exportPath, controller.GetScene(),
                       RenderPicture(controller.GetScene(), size, steps, view), size, error, steps, view))
        return Fail(error);
    return 0;
}

}  // namespace clipora
