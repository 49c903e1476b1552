/*
 * Checks the scene's stages directly, without a controller: a default scene, clearing an empty one
 * and clearing a clipped one. The last test fills in the clipped state by hand, keeps its own
 * pointer to the result and watches the other four polygons through weak pointers. What Clear
 * released can then be read off the reference counts.
 */
#include <gtest/gtest.h>

#include "control/scene.h"

using namespace clipora;

namespace {

// The ring and the child are there so that finding both empty later shows that something emptied
// them.
std::shared_ptr<Polygon_2D> MakeScenePolygon(const char* name)
{
    auto polygon = std::make_shared<Polygon_2D>();
    polygon->m_name = name;
    polygon->m_vertices = {MakeVertex(0, 0), MakeVertex(1, 0), MakeVertex(1, 1)};
    polygon->m_children.push_back(std::make_unique<Polygon_2D>());
    return polygon;
}

TEST(SceneState, InitialValues)
{
    EXPECT_EQ(DRIFT_CYAN.m_x, 100);
    EXPECT_EQ(DRIFT_CYAN.m_y, -100);
    EXPECT_EQ(DRIFT_MAGENTA.m_x, -100);
    EXPECT_EQ(DRIFT_MAGENTA.m_y, 100);
    // A clip's outlines first head for the far point.
    const ClipOutcome clip;
    EXPECT_EQ(clip.turnPoint.m_x, DRIFT_MAGENTA.m_x);
    EXPECT_EQ(clip.turnPoint.m_y, DRIFT_MAGENTA.m_y);
    const Scene scene;
    EXPECT_TRUE(scene.Empty());
    EXPECT_EQ(scene.Stage(), SceneStage::Empty);
    EXPECT_TRUE(DrawingOrder(scene).empty());
}

TEST(SceneState, ClearingAnEmptySceneChangesNothing)
{
    Scene scene;
    scene.Clear();
    EXPECT_TRUE(scene.Empty());
    EXPECT_FALSE(scene.outcome);
}

TEST(SceneState, ClearingTheClippedSceneReleasesEachPolygonOnce)
{
    const auto result = MakeScenePolygon("result");
    std::vector<std::weak_ptr<Polygon_2D>> others;
    Scene scene;
    scene.inputs = {MakeScenePolygon("RED_INIT"), MakeScenePolygon("BLUE_INIT")};
    ClipOutcome clip;
    clip.result = result;
    clip.magenta = MakeScenePolygon("magenta");
    clip.cyan = MakeScenePolygon("cyan");
    clip.turnPoint = Vector_2D(0, 0);
    // Weak pointers, because strong ones would keep the polygons alive and expired() could not
    // turn true.
    for (const auto& polygon : {scene.inputs[0], scene.inputs[1], clip.magenta, clip.cyan})
        others.push_back(polygon);
    // Moved, not copied: clip lives to the end of the test, and pointers left in it would hold the
    // polygons past Clear.
    scene.outcome = std::move(clip);
    ASSERT_EQ(scene.Stage(), SceneStage::Clipped);
    {
        // Drawn twice, under and over the outlines, yet one polygon.
        const std::vector<std::shared_ptr<const Polygon_2D>> drawn = DrawingOrder(scene);
        // Two inputs, the result, magenta, cyan and the result again make six. The list owns what
        // it names, so it must go out of scope before Clear.
        ASSERT_EQ(drawn.size(), 6u);
        EXPECT_EQ(drawn[2], result);
        EXPECT_EQ(drawn[5], result);
        EXPECT_EQ(DrawingOrder(scene, true).size(), 2u);
    }

    scene.Clear();

    EXPECT_TRUE(scene.Empty());
    EXPECT_FALSE(scene.outcome);
    for (const auto& other : others)
        EXPECT_TRUE(other.expired());
    // Cleared and released by the scene exactly once; only this test's own reference
    // keeps it.
    EXPECT_EQ(result.use_count(), 1);
    EXPECT_TRUE(result->m_vertices.empty());
    EXPECT_TRUE(result->m_children.empty());
    EXPECT_EQ(result->m_name, "result");
}

}  // namespace
