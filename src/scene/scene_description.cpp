/*
 * Decides whether a scene can be opened and which format version it needs. SceneProblem tests the
 * version first, then hands the polygons in order to PolygonProblem, which stops at the first
 * fault and returns it as text, so an empty optional means the scene passed. Rings are checked one
 * by one before RingsAsSet groups them, because the check of how they lie together relies on each
 * being sound.
 */
#include "scene/scene_description.h"

#include <algorithm>

#include "geometry/coordinate_problem.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_membership.h"
#include "geometry/ring_problem.h"

namespace clipora {

namespace {

// The polygon's first problem, named: "polygon 1, hole 2, vertex 3: not a number".
std::optional<std::string> PolygonProblem(const PolygonDescription& polygon, const std::string& name)
{
    if (auto problem = RingProblem(polygon.ring))
        return name + ", " + *problem;
    std::size_t holes = 0;
    // The polygon's first ring counts as part 1, so further parts are numbered from 2: the order
    // hole, part, hole gives "hole 1", "part 2", "hole 2".
    std::size_t parts = 1;
    for (const InputRing& ring : polygon.more) {
        const std::string ringName = ring.role == RingRole::Hole ? "hole " + std::to_string(++holes)
                                                                 : "part " + std::to_string(++parts);
        if (auto problem = RingProblem(ring.points))
            return name + ", " + ringName + ", " + *problem;
    }
    // How the rings lie against one another, each ring being simple by now.
    if (!polygon.more.empty()) {
        if (auto fault = PolygonSetFaultOf(RingsAsSet(polygon.ring, polygon.more), PartsNaming(name)))
            return std::move(fault->text);
    }
    // The frame's origin is a coordinate of the view as much as the ring's are.
    if (auto problem = PointProblem(polygon.position))
        return name + ", position: " + *problem;
    if (auto problem = NumberProblem(polygon.angle))
        return name + ", angle: " + *problem;
    if (auto problem = NumberProblem(polygon.spin))
        return name + ", spin: " + *problem;
    return std::nullopt;
}

}  // namespace

bool Identical(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b)
{
    // Given both ends, std::equal compares lengths too, so a ring that merely begins like the
    // other is not identical to it.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Vector_2D& p, const Vector_2D& q) { return Identical(p, q); });
}

std::optional<std::string> SceneProblem(const SceneDescription& scene)
{
    if (scene.version != SCENE_FORMAT_VERSION && scene.version != SCENE_FORMAT_VERSION_RINGS) {
        return "version " + std::to_string(scene.version) + " is not supported (expected " +
               std::to_string(SCENE_FORMAT_VERSION) + " or " + std::to_string(SCENE_FORMAT_VERSION_RINGS) +
               ")";
    }
    // Past the check above, only version 1 can fail here: with a hole or the operation "xor" the
    // scene needs 2, and 1 < 2 refuses it. A version 2 scene that version 1 could hold passes.
    if (scene.version < VersionHolding(scene))
        return "version " + std::to_string(scene.version) + " holds one ring a polygon and the " +
               FIRST_VERSION_OPERATION + " alone";
    for (std::size_t i = 0; i < scene.polygons.size(); ++i) {
        if (auto problem = PolygonProblem(scene.polygons[i], "polygon " + std::to_string(i + 1)))
            return problem;
    }
    return std::nullopt;
}

PolygonSet RingsAsSet(const std::vector<Vector_2D>& first, const std::vector<InputRing>& more)
{
    std::vector<Ring> outers{first};
    std::vector<Ring> holes;
    for (const InputRing& ring : more)
        (ring.role == RingRole::Hole ? holes : outers).push_back(ring.points);
    return GroupRings(outers, holes);
}

int VersionHolding(const SceneDescription& scene)
{
    const bool rings = !scene.polygons[0].more.empty() || !scene.polygons[1].more.empty();
    return rings || scene.operation != FIRST_VERSION_OPERATION ? SCENE_FORMAT_VERSION_RINGS
                                                               : SCENE_FORMAT_VERSION;
}

}  // namespace clipora
