#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// The version a scene file is written with, and the only one read back.
inline constexpr int SCENE_FORMAT_VERSION = 1;

// Exactly the same coordinates: what a file read back must give, with no tolerance.
inline bool Identical(const Vector_2D& a, const Vector_2D& b) { return a.m_x == b.m_x && a.m_y == b.m_y; }
bool Identical(const std::vector<Vector_2D>& a, const std::vector<Vector_2D>& b);

// One polygon of a kept scene: its outline in its own frame, where that frame sits in
// the view, how far it is turned and how far it turns on each animation step.
struct PolygonDescription {
    std::vector<Vector_2D> ring;
    Vector_2D position;
    double angle = 0.0;  // radians, as Polygon_2D::m_angle
    double spin = 0.0;   // radians per step, as Polygon_2D::m_angularVelocity

    friend bool operator==(const PolygonDescription& a, const PolygonDescription& b)
    {
        return Identical(a.ring, b.ring) && Identical(a.position, b.position) && a.angle == b.angle &&
               a.spin == b.spin;
    }
};

// A scene as it is saved and opened: the red polygon, then the blue one.
struct SceneDescription {
    int version = SCENE_FORMAT_VERSION;
    std::array<PolygonDescription, 2> polygons;

    friend bool operator==(const SceneDescription&, const SceneDescription&) = default;
};

// The first thing that keeps the scene from being opened, in one line that names the
// polygon (numbered from 1) and what is wrong: "polygon 2, vertex 5: not a number",
// "polygon 1, position: not a finite number"; nothing when it can be opened.
std::optional<std::string> SceneProblem(const SceneDescription& scene);

}  // namespace clipora
