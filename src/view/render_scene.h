#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <limits>

#include "control/clip_step_through.h"
#include "control/view_transform.h"
#include "geometry/color.h"
#include "geometry/rect.h"

namespace clipora {

inline constexpr COLORREF BACKGROUND_COLOR = 0xDDF5FF;  // red 255, green 245, blue 221

// All of the scene, or only its first few polygons (the two inputs, under a step-through).
inline constexpr std::size_t WHOLE_SCENE = std::numeric_limits<std::size_t>::max();
inline constexpr std::size_t STEP_THROUGH_INPUTS = 2;

// One frame into the back buffer: the area filled with the background, then every
// scene polygon (up to `polygons` of them) drawn at its position through `view`, in list order.
void RenderScene(QImage& backBuffer, const RECT& area, std::size_t polygons = WHOLE_SCENE,
                 const ViewTransform& view = {});

// A picture of the scene on its own image of `size` logical pixels, drawn as RenderScene
// draws into the back buffer, for a run without a window; with `steps`, their current
// step over the two inputs, as the view shows it through `view`.
QImage RenderPicture(QSize size, const ClipStepThrough* steps = nullptr, const ViewTransform& view = {});

// The part of the back buffer that RenderScene paints polygons into, in logical pixels.
QRect SceneExtent(std::size_t polygons = WHOLE_SCENE, const ViewTransform& view = {});

// One frame as the view renders it, into a back buffer that holds the background
// everywhere outside `drawnExtent`: the background goes back only where the last frame
// drew, the whole scene is drawn, and `drawnExtent` becomes this frame's. Returns the
// rectangle in which the picture may have changed.
QRect RenderFrame(QImage& backBuffer, QRect& drawnExtent, std::size_t polygons = WHOLE_SCENE,
                  const ViewTransform& view = {});

}  // namespace clipora
