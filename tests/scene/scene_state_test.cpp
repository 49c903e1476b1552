/*
 * Checks the scene's globals: their starting values and what ClearScene does to the list, the
 * polygons and the two drift pointers. The tests share these globals, so each has to leave them as
 * it found them.
 */
#include <gtest/gtest.h>

#include "scene/scene_state.h"

using namespace clipora;

namespace {

std::shared_ptr<Polygon_2D> MakeScenePolygon(const char* name)
{
    auto polygon = std::make_shared<Polygon_2D>();
    polygon->m_name = name;
    polygon->m_vertices = {MakeVertex(0, 0), MakeVertex(1, 0), MakeVertex(1, 1)};
    // Gives ClearScene a child to remove, not just vertices.
    polygon->m_children.push_back(std::make_unique<Polygon_2D>());
    return polygon;
}

TEST(SceneState, InitialValues)
{
    EXPECT_EQ(g_vecDriftCyan.m_x, 100);
    EXPECT_EQ(g_vecDriftCyan.m_y, -100);
    EXPECT_EQ(g_vecDriftMagenta.m_x, -100);
    EXPECT_EQ(g_vecDriftMagenta.m_y, 100);
    EXPECT_EQ(g_vecTurnPoint.m_x, g_vecDriftMagenta.m_x);
    EXPECT_EQ(g_vecTurnPoint.m_y, g_vecDriftMagenta.m_y);
}

TEST(SceneState, ClearingAnEmptySceneChangesNothing)
{
    ClearScene();
    EXPECT_TRUE(g_sceneList.empty());
    EXPECT_EQ(g_pDriftMagenta, nullptr);
    EXPECT_EQ(g_pDriftCyan, nullptr);
}

TEST(SceneState, ClearingTheClippedSceneReleasesEachPolygonOnce)
{
    const auto result = MakeScenePolygon("result");
    // Weak references do not keep the polygons alive, so expired() shows whether the last owner
    // has let go.
    std::vector<std::weak_ptr<Polygon_2D>> others;
    for (const char* name : {"RED_INIT", "BLUE_INIT", "magenta", "cyan"})
        others.push_back(g_sceneList.emplace_back(MakeScenePolygon(name)));
    // The list becomes RED_INIT, BLUE_INIT, result, magenta, cyan, result, which is why the drift
    // pointers below take indices 3 and 4.
    g_sceneList.insert(g_sceneList.begin() + 2, result);
    g_sceneList.push_back(result);
    g_pDriftMagenta = g_sceneList[3].get();
    g_pDriftCyan = g_sceneList[4].get();
    g_vecTurnPoint = Vector_2D(0, 0);
    ASSERT_EQ(g_sceneList.size(), 6u);

    ClearScene();

    EXPECT_TRUE(g_sceneList.empty());
    EXPECT_EQ(g_pDriftMagenta, nullptr);
    EXPECT_EQ(g_pDriftCyan, nullptr);
    for (const auto& other : others)
        EXPECT_TRUE(other.expired());
    // Listed twice, yet one polygon: cleared and released by the scene exactly once;
    // only this test's own reference keeps it.
    EXPECT_EQ(result.use_count(), 1);
    EXPECT_TRUE(result->m_vertices.empty());
    EXPECT_TRUE(result->m_children.empty());
    EXPECT_EQ(result->m_name, "result");
    // The next clipping sets the turn point; clearing leaves it.
    EXPECT_EQ(g_vecTurnPoint.m_x, 0);
    // Puts back the starting value, or InitialValues would fail if it ran after this test.
    g_vecTurnPoint = g_vecDriftMagenta;
}

}  // namespace
