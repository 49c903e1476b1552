#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "control/clip_step_through.h"
#include "control/scene.h"
#include "control/view_transform.h"
#include "geometry/color.h"
#include "geometry/rect.h"

namespace clipora {

inline constexpr COLORREF BACKGROUND_COLOR = 0xDDF5FF;  // red 255, green 245, blue 221

// All of the scene, or only the two inputs, under a step-through.
enum class ScenePart { Whole, Inputs };
inline constexpr ScenePart WHOLE_SCENE = ScenePart::Whole;
inline constexpr ScenePart STEP_THROUGH_INPUTS = ScenePart::Inputs;

// The scene's polygons that `part` shows, in DrawingOrder.
std::vector<std::shared_ptr<const Polygon_2D>> DrawnPolygons(const Scene& scene, ScenePart part);

// One frame into the back buffer: the area filled with the background, then every
// polygon of the part of the scene drawn at its position through `view`, in DrawingOrder.
void RenderScene(QImage& backBuffer, const RECT& area, const Scene& scene, ScenePart part = WHOLE_SCENE,
                 const ViewTransform& view = {});

// A picture of the scene on its own image of `size` logical pixels, drawn as RenderScene
// draws into the back buffer, for a run without a window; with `steps`, their current
// step over the two inputs, as the view shows it through `view`.
QImage RenderPicture(const Scene& scene, QSize size, const ClipStepThrough* steps = nullptr,
                     const ViewTransform& view = {});

// The part of the back buffer that RenderScene paints polygons into, in logical pixels.
QRect SceneExtent(const Scene& scene, ScenePart part = WHOLE_SCENE, const ViewTransform& view = {});

// One frame as the view renders it, into a back buffer that holds the background
// everywhere outside `drawnExtent`: the background goes back only where the last frame
// drew, the whole scene is drawn, and `drawnExtent` becomes this frame's. Returns the
// rectangle in which the picture may have changed.
QRect RenderFrame(QImage& backBuffer, QRect& drawnExtent, const Scene& scene, ScenePart part = WHOLE_SCENE,
                  const ViewTransform& view = {});

}  // namespace clipora
