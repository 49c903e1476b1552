/*
 * Works out new zooms and offsets for the scene, each as a fresh transform that leaves the one
 * passed in unchanged. Zooming and fitting first hold the scale within the limits and then derive
 * the offset from that held scale, while panning and recentring keep the scale and shift the
 * offset alone.
 */
#include "control/view_transform.h"

#include <algorithm>

namespace clipora {

namespace {

double HeldScale(double scale) { return std::clamp(scale, MIN_VIEW_SCALE, MAX_VIEW_SCALE); }

Vector_2D CentreOf(RECT r) { return {(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0}; }

}  // namespace

ViewTransform ZoomedAbout(const ViewTransform& transform, Vector_2D viewPoint, double factor)
{
    const Vector_2D fixed = transform.ToScene(viewPoint);
    ViewTransform zoomed;
    zoomed.scale = HeldScale(transform.scale * factor);
    // Solves view = scene * scale + offset for the offset. Zooming by 1.25 about x = 100 from
    // scale 1 and offset 0 gives 100 - 125 = -25, and 100 * 1.25 - 25 is 100 again.
    zoomed.offset = viewPoint - fixed * zoomed.scale;
    return zoomed;
}

ViewTransform PannedBy(const ViewTransform& transform, Vector_2D viewDelta)
{
    return {transform.scale, transform.offset + viewDelta};
}

ViewTransform Recentred(const ViewTransform& transform, RECT from, RECT to)
{
    return PannedBy(transform, CentreOf(to) - CentreOf(from));
}

ViewTransform Fitting(const SceneBox& box, RECT view, double margin)
{
    const double width = box.max.m_x - box.min.m_x;
    const double height = box.max.m_y - box.min.m_y;
    // A view 30 wide with a margin of 20 would leave -10, so the floor of 1 keeps the scale
    // positive.
    const double roomX = std::max(1.0, view.right - view.left - 2.0 * margin);
    const double roomY = std::max(1.0, view.bottom - view.top - 2.0 * margin);
    // A box without extent in one direction is fitted by the other; a point keeps the zoom at 1.
    double scale = 1.0;
    if (width > 0.0 && height > 0.0)
        scale = std::min(roomX / width, roomY / height);
    else if (width > 0.0)
        scale = roomX / width;
    else if (height > 0.0)
        scale = roomY / height;
    ViewTransform fitted;
    fitted.scale = HeldScale(scale);
    const Vector_2D middle = (box.min + box.max) * 0.5;
    fitted.offset = CentreOf(view) - middle * fitted.scale;
    return fitted;
}

bool ShowsWhole(const ViewTransform& transform, const SceneBox& box, RECT view)
{
    const Vector_2D low = transform.ToView(box.min);
    const Vector_2D high = transform.ToView(box.max);
    const bool inside =
        low.m_x >= view.left && low.m_y >= view.top && high.m_x <= view.right && high.m_y <= view.bottom;
    // One direction is enough, so a long flat scene still counts as shown.
    const bool large = high.m_x - low.m_x >= FEWEST_SHOWN_PIXELS || high.m_y - low.m_y >= FEWEST_SHOWN_PIXELS;
    return inside && large;
}

ViewTransform ShowingWhole(const ViewTransform& transform, const SceneBox& box, RECT view)
{
    return ShowsWhole(transform, box, view) ? transform : Fitting(box, view);
}

bool CanZoom(const ViewTransform& transform, double factor)
{
    // The exact comparison works because clamping at a limit returns the limit itself.
    return HeldScale(transform.scale * factor) != transform.scale;
}

}  // namespace clipora
