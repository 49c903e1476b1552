/*
 * Checks SceneProblem, which gives nothing for a scene that can be opened and otherwise a message
 * naming the polygon and part at fault, and the equality of SceneDescription. Triangles supplies a
 * sound scene, and each case spoils one thing in a fresh copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "scene/scene_description.h"

namespace clipora {
namespace {

SceneDescription Triangles()
{
    // The version is left at its default, which SceneProblem has to accept.
    SceneDescription scene;
    scene.polygons[0] = {{{0, 0}, {90, 0}, {0, 90}}, {100, 100}, 0.5, 0.01};
    scene.polygons[1] = {{{0, 0}, {60, 0}, {0, 60}}, {120, 110}, -0.5, -0.01};
    return scene;
}

TEST(SceneProblem, AnOpenableSceneHasNone) { EXPECT_EQ(SceneProblem(Triangles()), std::nullopt); }

TEST(SceneProblem, NamesThePolygonAndWhatIsWrong)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        // A plain function pointer takes only lambdas without captures, which is why the NaN and
        // infinity come in as arguments.
        void (*spoil)(SceneDescription&, double, double);
        std::string message;
    };
    // Messages count from 1 where the arrays count from 0, so ring[2] of polygons[1] is reported
    // as polygon 2, vertex 3.
    const Case cases[] = {
        {[](SceneDescription& s, double, double) { s.version = 3; },
         "version 3 is not supported (expected 1 or 2)"},
        {[](SceneDescription& s, double n, double) { s.polygons[1].ring[2].m_y = n; },
         "polygon 2, vertex 3: not a number"},
        {[](SceneDescription& s, double, double i) { s.polygons[0].ring[0].m_x = -i; },
         "polygon 1, vertex 1: not a finite number"},
        {[](SceneDescription& s, double, double i) { s.polygons[0].position.m_y = i; },
         "polygon 1, position: not a finite number"},
        {[](SceneDescription& s, double, double) { s.polygons[1].ring[1].m_x = 1e308; },
         "polygon 2, vertex 2: coordinate 1e+308 is beyond ±1e+08, where the tolerance of 1e-05 cannot be "
         "resolved"},
        {[](SceneDescription& s, double, double) { s.polygons[0].position.m_x = -1e155; },
         "polygon 1, position: coordinate -1e+155 is beyond ±1e+08, where the tolerance of 1e-05 cannot be "
         "resolved"},
        {[](SceneDescription& s, double n, double) { s.polygons[1].angle = n; },
         "polygon 2, angle: not a number"},
        {[](SceneDescription& s, double, double i) { s.polygons[1].spin = i; },
         "polygon 2, spin: not a finite number"},
        {[](SceneDescription& s, double, double) { s.polygons[0].ring.pop_back(); },
         "polygon 1, fewer than three distinct vertices"},
        {[](SceneDescription& s, double, double) {
             // Edge 1 from {0, 0} to {9, 9} and edge 3 from {9, 0} to {0, 9} cross at {4.5, 4.5}.
             s.polygons[1].ring = {{0, 0}, {9, 9}, {9, 0}, {0, 9}};
         },
         "polygon 2, edges 1 and 3 cross or touch"},
    };
    for (const Case& c : cases) {
        SceneDescription scene = Triangles();
        c.spoil(scene, nan, inf);
        EXPECT_EQ(SceneProblem(scene), c.message);
    }
}

TEST(SceneDescription, EqualMeansIdenticalCoordinates)
{
    SceneDescription moved = Triangles();
    EXPECT_EQ(moved, Triangles());
    // The next double above 90, the smallest step up there is, so a comparison with a tolerance
    // would call the scenes equal.
    moved.polygons[0].ring[1].m_x = std::nextafter(90.0, 100.0);
    EXPECT_NE(moved, Triangles());
}

}  // namespace
}  // namespace clipora
