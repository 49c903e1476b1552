#pragma once

#include "geometry/rect.h"
#include "geometry/vector_2d.h"

namespace clipora {

// An axis-aligned box of the scene's plane.
struct SceneBox {
    Vector_2D min;
    Vector_2D max;
};

// Where the scene shows in the view: view = scene * scale + offset, in the view's logical
// pixels. The default one shows every scene point at the same view point, so a scene made
// for the view's rectangle fills it as it always did.
struct ViewTransform {
    double scale = 1.0;
    Vector_2D offset;

    // The one map from scene points to view points: everything drawn over the scene
    // (fills, outlines, marks, labels, highlights) is placed through it.
    Vector_2D ToView(Vector_2D scenePoint) const { return scenePoint * scale + offset; }
    // Where a view point (the pointer) lies in the scene.
    Vector_2D ToScene(Vector_2D viewPoint) const { return (viewPoint - offset) / scale; }

    bool operator==(const ViewTransform& other) const
    {
        return scale == other.scale && offset.m_x == other.offset.m_x && offset.m_y == other.offset.m_y;
    }
};

// The zoom stays within these, so a scene point never lands beyond what a surface can
// address, nor does the smallest coordinate a file may hold shrink to nothing.
inline constexpr double MIN_VIEW_SCALE = 1e-7;
inline constexpr double MAX_VIEW_SCALE = 1e7;
// One press of Zoom In, or one notch of the wheel; Zoom Out divides by it.
inline constexpr double ZOOM_STEP = 1.25;
// The room Fit leaves between the polygons and the view's edges, in pixels.
inline constexpr double FIT_MARGIN = 20.0;
// A scene narrower and lower than this, in view pixels, counts as not shown.
inline constexpr double FEWEST_SHOWN_PIXELS = 4.0;

// Scaled by `factor` (held within the limits) about `viewPoint`: the scene point under it
// stays under it.
ViewTransform ZoomedAbout(const ViewTransform& transform, Vector_2D viewPoint, double factor);
// Moved by `viewDelta` pixels.
ViewTransform PannedBy(const ViewTransform& transform, Vector_2D viewDelta);
// The scene point at the centre of `from` shows at the centre of `to`, at the same zoom.
ViewTransform Recentred(const ViewTransform& transform, RECT from, RECT to);
// Shows `box` whole and as large as fits in `view`, `margin` pixels from its edges, centred.
ViewTransform Fitting(const SceneBox& box, RECT view, double margin = FIT_MARGIN);
// Whether `box` shows inside `view`, at least a few pixels across.
bool ShowsWhole(const ViewTransform& transform, const SceneBox& box, RECT view);
// `transform` when `box` shows whole through it, else the Fitting: how a new or an opened
// scene shows, in the window and in a picture made without one alike.
ViewTransform ShowingWhole(const ViewTransform& transform, const SceneBox& box, RECT view);
// Whether another press of Zoom In (factor > 1) or Zoom Out (factor < 1) would change the zoom.
bool CanZoom(const ViewTransform& transform, double factor);

}  // namespace clipora
