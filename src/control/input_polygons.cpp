#include "control/input_polygons.h"

#include <algorithm>

#include "control/input_set.h"
#include "control/scene_controller.h"
#include "control/scene_edits.h"
#include "geometry/distinct_points.h"
#include "geometry/ring_problem.h"

namespace clipora {

std::shared_ptr<Polygon_2D> MakeInputPolygon(std::size_t index)
{
    auto polygon = std::make_shared<Polygon_2D>();
    polygon->m_name = index == 0 ? "RED_INIT" : "BLUE_INIT";
    polygon->m_fillColor = index == 0 ? COLOR_RED : COLOR_BLUE;
    polygon->m_drawMode = R2_NOTXORPEN;
    polygon->m_fillStyle = FILL_SOLID;
    return polygon;
}

std::vector<Vector_2D> RingPoints(const Polygon_2D& polygon)
{
    std::vector<Vector_2D> points;
    points.reserve(polygon.m_vertices.size());
    for (const VertexPtr& v : polygon.m_vertices)
        points.push_back(*v);
    return points;
}

void SetRingPoints(Polygon_2D& polygon, const std::vector<Vector_2D>& points)
{
    // As AppendDistinctVertex one by one would, without searching the whole ring each time.
    polygon.m_vertices.clear();
    polygon.m_vertices.reserve(points.size());
    const std::vector<bool> kept = KeptDistinct(points);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (kept[i])
            polygon.m_vertices.push_back(MakeVertex(points[i]));
}

std::optional<SceneDescription> DescribeScene(const Scene& shown)
{
    if (shown.Empty())
        return std::nullopt;
    SceneDescription scene;
    for (std::size_t i = 0; i < scene.polygons.size(); ++i) {
        const Polygon_2D& polygon = shown.Input(i);
        scene.polygons[i] = {RingPoints(polygon), polygon.m_position, polygon.m_angle,
                             polygon.m_angularVelocity, MoreRingsOf(polygon)};
    }
    scene.operation = OperationName(shown.operation);
    scene.version = VersionHolding(scene);
    return scene;
}

std::optional<std::string> OpenInputProblem(const Polygon_2D& polygon, std::size_t index)
{
    // Only a polygon being drawn is an open outline among the scene inputs, or has one.
    const bool drawingRing = std::any_of(polygon.m_children.begin(), polygon.m_children.end(),
                                         [](const auto& child) { return HasTag(*child, OPEN_RING_TAG); });
    if (polygon.m_fillStyle == FILL_OUTLINE_ONLY || drawingRing)
        return std::string(PolygonName(index)) + ": not closed yet (double-click closes it)";
    return std::nullopt;
}

std::optional<std::string> ClipInputProblem(const Polygon_2D& polygon, std::size_t index)
{
    if (auto problem = OpenInputProblem(polygon, index))
        return problem;
    // Asked of the ring as the clip is given it, turned and moved into the view: a ring
    // within the coordinate limit in its own frame can be placed beyond it.
    Polygon_2D placed;
    CopyBaked(polygon, placed);
    if (HasSeveralRings(placed)) {
        if (auto fault = InputSetFault(InputPolygonSet(placed), index))
            return std::move(fault->text);
        return std::nullopt;
    }
    if (auto problem = RingProblem(RingPoints(placed)))
        return std::string(PolygonName(index)) + ": " + *problem;
    return std::nullopt;
}

}  // namespace clipora
