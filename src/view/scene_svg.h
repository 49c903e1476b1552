#pragma once

#include <QByteArray>
#include <QSize>

#include "control/clip_step_through.h"
#include "control/scene.h"
#include "control/view_transform.h"

namespace clipora {

// The scene as an SVG drawing of `size` logical pixels: the picture RenderScene paints
// through `view`,
// as vector paths. Where mix modes combine colours (NOT-XOR overlaps, outlines over
// fills) each part of the plane is a path of its own in the colour it ends up with.
// With `steps`, the two inputs and over them the current step's marks and labels, as
// vector shapes and text.
QByteArray SceneToSvg(const Scene& scene, QSize size, const ClipStepThrough* steps = nullptr,
                      const ViewTransform& view = {});

}  // namespace clipora
