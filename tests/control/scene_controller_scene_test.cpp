/*
 * Checks what a reset, a clipping and plain steps leave in the scene itself. The tests fix the
 * seed or the view rectangle first and then call ResetScene, because the build depends on both.
 * Polygons are copied into plain values, so one build can be compared exactly with a later one or
 * with polygons generated directly.
 */
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "scene/generate_random_polygon.h"
#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

// Leaves out position, name and colour, so a scene polygon can be matched with one straight from
// GenerateRandomPolygon.
struct Shape {
    std::vector<std::pair<double, double>> ring;
    double angle;
    double spin;
    short drawMode;

    // Compares member by member with exact doubles; the same ring starting at another vertex
    // counts as different.
    friend bool operator==(const Shape&, const Shape&) = default;
};

Shape ShapeOf(const Polygon_2D& p)
{
    Shape shape{{}, p.m_angle, p.m_angularVelocity, p.m_drawMode};
    for (const VertexPtr& v : p.m_vertices)
        shape.ring.emplace_back(v->m_x, v->m_y);
    return shape;
}

// The copies outlive the polygons, which the next reset replaces.
std::vector<Shape> SceneShapes(const Scene& scene)
{
    std::vector<Shape> shapes;
    for (const auto& p : DrawingOrder(scene))
        shapes.push_back(ShapeOf(*p));
    return shapes;
}

using SceneReset = SceneControllerTest;

TEST_F(SceneReset, NamesAndColoursRedThenBlue)
{
    controller.ResetScene();
    ASSERT_EQ(TheScene().Stage(), SceneStage::Inputs);
    EXPECT_EQ(TheScene().inputs[0]->m_name, "RED_INIT");
    EXPECT_EQ(TheScene().inputs[0]->m_fillColor, COLOR_RED);
    EXPECT_EQ(TheScene().inputs[1]->m_name, "BLUE_INIT");
    EXPECT_EQ(TheScene().inputs[1]->m_fillColor, COLOR_BLUE);
    // The controller leaves the repaint after a reset to its caller.
    EXPECT_TRUE(host.Records().empty());
}

TEST_F(SceneReset, SeedReproducesTheScene)
{
    for (std::uint32_t seed : {1u, 77u, 4096u, 123456789u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        controller.ResetScene();
        const std::vector<Shape> first = SceneShapes(TheScene());
        // Rewinds the sequence; without this the second build would go on from where the first
        // stopped.
        SeedRandom(seed);
        controller.ResetScene();
        EXPECT_EQ(SceneShapes(TheScene()), first);
    }
}

TEST_F(SceneReset, DrawsRedBeforeBlueAndNothingElse)
{
    SeedRandom(99);
    controller.ResetScene();
    SeedRandom(99);
    Polygon_2D red;
    // Must follow the scene's own order and area. An extra draw before or between the two polygons
    // would shift the numbers and change a shape.
    GenerateRandomPolygon(&red, GENERATION_AREA);
    Polygon_2D blue;
    GenerateRandomPolygon(&blue, GENERATION_AREA);
    ASSERT_EQ(TheScene().Stage(), SceneStage::Inputs);
    EXPECT_EQ(ShapeOf(*TheScene().inputs[0]), ShapeOf(red));
    EXPECT_EQ(ShapeOf(*TheScene().inputs[1]), ShapeOf(blue));
}

// The turn point goes with the clip it belongs to; the next clip starts it afresh.
TEST_F(SceneReset, DropsTheClipWithItsTurnPoint)
{
    EnterClipped(0);
    // Moves the turn point off its starting value, so finding DRIFT_MAGENTA after the next
    // clipping proves a fresh start.
    controller.EditScene().outcome->turnPoint = Vector_2D(0.0, 0.0);
    controller.ResetScene();
    EXPECT_FALSE(TheScene().outcome);
    controller.StartClipping();
    ASSERT_TRUE(TheScene().outcome);
    EXPECT_EQ(TheScene().outcome->turnPoint.m_x, DRIFT_MAGENTA.m_x);
}

struct CentreCase {
    std::string name;
    RECT view;
    double x;
    double y;
};

void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }

class SceneCentre : public SceneControllerTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(SceneCentre, BothPolygonsSitAtTheViewCentre)
{
    const CentreCase& c = GetParam();
    // Has to come before the reset, which places the polygons.
    host.SetViewRect(c.view);
    controller.ResetScene();
    for (const auto& p : TheScene().inputs) {
        EXPECT_EQ(p->m_position.m_x, c.x);
        EXPECT_EQ(p->m_position.m_y, c.y);
    }
}

// OffsetView gives (10 + 301) / 2 = 155 and (20 + 403) / 2 = 211. In the negative case -5 / 2
// gives -2, where rounding down or adding half the width to the left edge would give -3.
INSTANTIATE_TEST_SUITE_P(ViewRects, SceneCentre,
                         ::testing::Values(CentreCase{"DefaultView", {0, 0, 1280, 1024}, 640, 512},
                                           CentreCase{"OddSizeTruncates", {0, 0, 1279, 1023}, 639, 511},
                                           CentreCase{"OffsetView", {10, 20, 301, 403}, 155, 211},
                                           CentreCase{"NegativeTruncatesTowardZero", {-5, -7, 0, 0}, -2, -3},
                                           CentreCase{"EmptyView", {0, 0, 0, 0}, 0, 0}),
                         [](const ::testing::TestParamInfo<CentreCase>& info) { return info.param.name; });

// Before a clipping a step only turns: angles grow by the spin without wrapping,
// positions stay at the centre.
TEST_F(SceneReset, StepsBeforeClippingOnlyTurn)
{
    // NextScene steps only while the flag is 0.
    host.m_bPlaying = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        controller.ResetScene();
        std::vector<double> angles;
        for (const auto& p : TheScene().inputs)
            angles.push_back(p->m_angle);
        // Grows from 25 steps for seed 1 to 500 for seed 20.
        const int steps = static_cast<int>(seed) * 25;
        for (int i = 0; i < steps; ++i)
            controller.NextScene();
        for (std::size_t k = 0; k < TheScene().inputs.size(); ++k) {
            const Polygon_2D& p = TheScene().Input(k);
            // Adds the spin once per step, as multiplying could round differently and break the
            // exact comparison.
            double expected = angles[k];
            for (int i = 0; i < steps; ++i)
                expected += p.m_angularVelocity;
            EXPECT_EQ(p.m_angle, expected);
            EXPECT_EQ(p.m_position.m_x, 640.0);
            EXPECT_EQ(p.m_position.m_y, 512.0);
        }
    }
}

}  // namespace
}  // namespace clipora::testing
