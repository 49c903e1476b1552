/*
 * Runs the clip on two plain rings by loading them into polygon objects and reading the result
 * back as a flat list.
 */
#include "clip_pieces.h"

#include "clipping/clip_polygons.h"
#include "reference/reference_clippers.h"
#include "scene/scene_state.h"

namespace clipora::clip_check {

// Through the driver, which publishes to the scene: cleared again at once.
std::vector<Ring> ClipPieces(const Ring& a, const Ring& b)
{
    Polygon_2D first;
    reference::SetRing(first, a);
    Polygon_2D second;
    reference::SetRing(second, b);
    std::vector<Ring> pieces;
    {
        // The inner scope drops this reference to the result before ClearScene runs.
        const std::shared_ptr<Polygon_2D> result = ClipPolygons(first, second);
        // With no vertices and no children the list stays empty.
        if (!result->m_vertices.empty())
            pieces.push_back(reference::RingOf(*result));
        for (const auto& child : result->m_children)
            pieces.push_back(reference::RingOf(*child));
    }
    ClearScene();
    return pieces;
}

}  // namespace clipora::clip_check
