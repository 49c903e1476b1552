#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/polygon_set.h"
#include "geometry/vector_2d.h"

namespace clipora {

// The versions of a scene file: 1 holds one ring a polygon and no operation, 2 adds each
// polygon's further rings and the scene's operation. A file is written with the lowest
// version that holds its scene, so that a scene version 1 can hold still opens in a build
// that reads no other; both are read back.
inline constexpr int SCENE_FORMAT_VERSION = 1;
inline constexpr int SCENE_FORMAT_VERSION_RINGS = 2;
// The operation a version 1 file's scene was clipped with, the only one it knew.
inline constexpr const char* FIRST_VERSION_OPERATION = "intersection";

// Exactly the same coordinates: what a file read back must give, with no tolerance.
inline bool Identical(const Vector_2D& a, const Vector_2D& b) { return a.m_x == b.m_x && a.m_y == b.m_y; }
bool Identical(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b);

// A further ring of a scene polygon, in the same frame as its first ring: a hole, or
// another part.
enum class RingRole { Hole, Part };
struct InputRing {
    RingRole role = RingRole::Part;
    std::vector<Vector_2D> points;

    friend bool operator==(const InputRing& a, const InputRing& b)
    {
        return a.role == b.role && Identical(a.points, b.points);
    }
};

// The polygon set of a first ring and further rings: the first ring and the parts are the
// outer rings, in that order, each hole goes to its part by PartOfHole.
PolygonSet RingsAsSet(const std::vector<Vector_2D>& first, const std::vector<InputRing>& more);

// One polygon of a kept scene: its outline in its own frame, where that frame sits in
// the view, how far it is turned and how far it turns on each animation step; its
// further rings, holes and parts, in the same frame.
struct PolygonDescription {
    std::vector<Vector_2D> ring;
    Vector_2D position;
    double angle = 0.0;  // radians, as Polygon_2D::m_angle
    double spin = 0.0;   // radians per step, as Polygon_2D::m_angularVelocity
    std::vector<InputRing> more{};

    friend bool operator==(const PolygonDescription& a, const PolygonDescription& b)
    {
        return Identical(a.ring, b.ring) && Identical(a.position, b.position) && a.angle == b.angle &&
               a.spin == b.spin && a.more == b.more;
    }
};

// A scene as it is saved and opened: the red polygon, then the blue one, and the
// operation Start Clipping computes, by its file name ("intersection", "xor", ...).
struct SceneDescription {
    int version = SCENE_FORMAT_VERSION;
    std::array<PolygonDescription, 2> polygons;
    std::string operation = FIRST_VERSION_OPERATION;

    friend bool operator==(const SceneDescription&, const SceneDescription&) = default;
};

// The first thing that keeps the scene from being opened, in one line that names the
// polygon (numbered from 1) and what is wrong: "polygon 2, vertex 5: not a number",
// "polygon 1, position: not a finite number"; nothing when it can be opened.
// A further ring is named by its role, counted in the order given: "polygon 1, hole 2,
// vertex 3: not a number", "polygon 2, part 2, edges 1 and 3 cross"; how the rings lie
// against one another as the polygon set's check names it, "polygon 1, hole 1: not
// inside its outer ring".
std::optional<std::string> SceneProblem(const SceneDescription& scene);

// The lowest version that holds the scene: 2 once a polygon has further rings or the
// operation is not the first version's.
int VersionHolding(const SceneDescription& scene);

}  // namespace clipora
