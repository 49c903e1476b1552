/*
 * Runs StartClipping on a fixture's controller and reads the effect back from the scene and from
 * what the host recorded. Scenes come from the fixture, from squares written straight into the
 * editable scene, or from a seeded random run. Hand-made cases compare rings point by point, so
 * they also pin the starting vertex and the direction. The random scenes compare only areas and
 * piece counts.
 */
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

using E = HostEvent;
using Ring = std::vector<std::pair<double, double>>;

// Copies the coordinates out of the shared vertices, so a ring taken before a clip keeps the old
// values even if the vertex objects are changed later.
Ring RingOf(const Polygon_2D& p)
{
    Ring ring;
    for (const VertexPtr& v : p.m_vertices)
        ring.emplace_back(v->m_x, v->m_y);
    return ring;
}

// A square of side 10 centred on its local origin, placed at `position`.
std::shared_ptr<Polygon_2D> PlacedSquare(const char* name, Vector_2D position)
{
    auto p = std::make_shared<Polygon_2D>();
    for (const Vector_2D& c : {Vector_2D(-5, -5), Vector_2D(5, -5), Vector_2D(5, 5), Vector_2D(-5, 5)})
        p->m_vertices.push_back(MakeVertex(c));
    p->m_name = name;
    p->m_position = position;
    // Only the rate of turn is set. The angle keeps its default, so the baked squares stay level
    // with the axes.
    p->m_angularVelocity = 0.05;
    return p;
}

using StartClipping = SceneControllerTest;

TEST_F(StartClipping, FreezesInputsAndAppendsResultTwice)
{
    EnterTwoPolygons(1);
    // References to the polygons themselves, not to the scene's pointers, so the address checks
    // after the clip show that the same two objects are still the inputs.
    Polygon_2D& red = *TheScene().inputs[0];
    Polygon_2D& blue = *TheScene().inputs[1];
    const Ring redRing = RingOf(red);
    const Vector_2D redPosition = red.m_position;
    const double blueAngle = blue.m_angle;

    controller.StartClipping();

    ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
    EXPECT_EQ(TheScene().inputs[0].get(), &red);
    EXPECT_EQ(TheScene().inputs[1].get(), &blue);
    // The result is drawn twice: before the drifting outlines and again over them.
    const std::vector<std::shared_ptr<const Polygon_2D>> drawn = DrawingOrder(TheScene());
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[2], drawn[5]);
    EXPECT_EQ(drawn[2], TheScene().outcome->result);
    EXPECT_EQ(drawn[3], TheScene().outcome->magenta);
    EXPECT_EQ(drawn[4], TheScene().outcome->cyan);
    EXPECT_EQ(TheScene().outcome->result->m_fillColor, COLOR_YELLOW);
    EXPECT_EQ(red.m_angularVelocity, 0.0);
    EXPECT_EQ(blue.m_angularVelocity, 0.0);
    // The copies were baked, not the scene polygons.
    EXPECT_EQ(RingOf(red), redRing);
    EXPECT_EQ(red.m_position.m_x, redPosition.m_x);
    EXPECT_EQ(red.m_position.m_y, redPosition.m_y);
    EXPECT_EQ(blue.m_angle, blueAngle);
    EXPECT_EQ(TheScene().outcome->turnPoint.m_x, DRIFT_MAGENTA.m_x);
    EXPECT_EQ(TheScene().outcome->turnPoint.m_y, DRIFT_MAGENTA.m_y);
    // The scene was entered playing, and the clip must leave it so, with the timer running for the
    // drift.
    EXPECT_EQ(host.m_bPlaying, 1);
    EXPECT_TRUE(host.TimerRunning());
}

TEST_F(StartClipping, ClipsTheBakedRedCopyAgainstTheBakedBlueCopy)
{
    // Baked, these are the squares (0,0)-(10,10) and (5,5)-(15,15).
    controller.EditScene().inputs = {PlacedSquare("RED_INIT", Vector_2D(5, 5)),
                                     PlacedSquare("BLUE_INIT", Vector_2D(10, 10))};

    controller.StartClipping();

    ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
    const Polygon_2D& result = *TheScene().outcome->result;
    // Starts where red's right edge enters blue at (10, 5), follows red over its corner (10, 10)
    // to the exit at (5, 10), then closes along blue through (5, 5).
    EXPECT_EQ(RingOf(result), (Ring{{10, 5}, {10, 10}, {5, 10}, {5, 5}}));
    EXPECT_TRUE(result.m_children.empty());
    // Red's boundary inside blue is the magenta piece: red went in first.
    ASSERT_EQ(TheScene().outcome->magenta->m_children.size(), 1u);
    EXPECT_EQ(RingOf(*TheScene().outcome->magenta->m_children[0]), (Ring{{10, 5}, {10, 10}, {5, 10}}));
    // These link the copies' own vertex objects, which must outlive the copies.
    // Blue's chain runs across blue's first point, (5, 5): one chain.
    ASSERT_EQ(TheScene().outcome->cyan->m_children.size(), 1u);
    // Runs from red's exit back to its entry, so the magenta and cyan chains share both end points
    // and together go once round the result.
    EXPECT_EQ(RingOf(*TheScene().outcome->cyan->m_children[0]), (Ring{{5, 10}, {5, 5}, {10, 5}}));
}

// Sums cross products taken from ring[0] instead of the origin, which keeps the terms small for a
// ring far away. For the square (0,0)-(10,10) the terms are 0, 100, 100 and 0, giving 200. The
// absolute value makes the direction irrelevant, and an empty ring gives 0.
double TwiceArea(const VertexRing& ring)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i)
        twice += Cross(*ring[i] - *ring[0], *ring[(i + 1) % ring.size()] - *ring[0]);
    return std::fabs(twice);
}

// Adds the result's own ring and its children's rings, since a single piece sits in the result's
// own vertices. Whichever of the two is empty adds nothing.
double ResultArea(const Polygon_2D& result)
{
    double twice = TwiceArea(result.m_vertices);
    for (const auto& piece : result.m_children)
        twice += TwiceArea(piece->m_vertices);
    return twice * 0.5;
}

// A scene is reproduced by its seed and the number of animation steps after the reset; exactArea
// holds only for that pair.
struct WrongScene {
    std::uint32_t seed;
    int steps;
    double exactArea;  // the intersection, to the nearest unit
};

// Random scenes the first clip got wrong, clipped in both argument orders: the
// intersection's area and pieces whichever polygon goes first.
TEST_F(StartClipping, ScenesOnceClippedWrongGiveTheExactIntersection)
{
    for (const WrongScene& scene : {WrongScene{19899, 128, 94136.0}, WrongScene{702011, 212, 100860.0}}) {
        double areas[2] = {};
        std::size_t pieces[2] = {};
        for (const bool swapped : {false, true}) {
            controller.EditScene().Clear();
            // Seeding right before the reset gives both passes the same polygons. Without it the
            // swapped pass would clip a different scene, and comparing the two would mean nothing.
            SeedRandom(scene.seed);
            controller.ResetScene();
            for (int step = 0; step < scene.steps; ++step)
                controller.AnimationStep();
            // Swapped after the steps, so the geometry is the same and only the argument order
            // differs.
            if (swapped)
                std::swap(controller.EditScene().inputs[0], controller.EditScene().inputs[1]);
            controller.StartClipping();
            ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
            areas[swapped] = ResultArea(*TheScene().outcome->result);
            pieces[swapped] = TheScene().outcome->result->m_children.size();
        }
        // exactArea is rounded to a whole unit, so a correct area may differ from it by up to 0.5.
        EXPECT_NEAR(areas[0], scene.exactArea, 0.5) << "seed " << scene.seed;
        EXPECT_NEAR(areas[1], scene.exactArea, 0.5) << "seed " << scene.seed;
        EXPECT_EQ(pieces[0], pieces[1]) << "seed " << scene.seed;
    }
}

TEST_F(StartClipping, DisjointPolygonsStillGiveTheSixEntryScene)
{
    controller.EditScene().inputs = {PlacedSquare("RED_INIT", Vector_2D(0, 0)),
                                     PlacedSquare("BLUE_INIT", Vector_2D(100, 0))};

    controller.StartClipping();

    ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
    // The squares span x from -5 to 5 and from 95 to 105, so they share nothing. The outcome must
    // still hold all three polygons, because the code that draws or drifts them reads through
    // these pointers.
    EXPECT_TRUE(TheScene().outcome->result->m_vertices.empty());
    EXPECT_TRUE(TheScene().outcome->result->m_children.empty());
    EXPECT_TRUE(TheScene().outcome->magenta->m_children.empty());
    EXPECT_TRUE(TheScene().outcome->cyan->m_children.empty());
}

// Within the coordinate limit in its own frame but placed beyond it: refused in words
// before the clip, which would throw, is given the ring; the scene stays as it was.
TEST_F(StartClipping, ARingPlacedBeyondTheCoordinateLimitIsRefusedInWords)
{
    const std::shared_ptr<Polygon_2D> far = PlacedSquare("RED_INIT", Vector_2D(7e7, 0));
    // The corners at ±5 are scaled in place. With the position added, the right side lies at 7e7 +
    // 4.5e7 = 1.15e8, over the limit of 1e8, and the left side at 2.5e7. The first corner on the
    // right is the second in the list, hence "vertex 2" in the message.
    for (const VertexPtr& v : far->m_vertices)
        *v = *v * 9e6;  // ±4.5e7 in its own frame
    controller.EditScene().inputs = {far, PlacedSquare("BLUE_INIT", Vector_2D(100, 0))};

    controller.StartClipping();
    // Stepping through must refuse the same ring by itself, with its own command name in front of
    // the same reason.
    controller.StepClipForward();

    EXPECT_EQ(TheScene().Stage(), SceneStage::Inputs);
    EXPECT_EQ(controller.ClipSteps(), nullptr);
    const std::string problem = "red polygon: vertex 2: coordinate 1.15e+08 is beyond ±1e+08, where the "
                                "tolerance of 1e-05 cannot be resolved";
    EXPECT_EQ(host.Problems(), (std::vector<std::string>{"Start Clipping refused, " + problem,
                                                         "Step Through Clipping refused, " + problem}));
}

TEST_F(StartClipping, SecondTimeDoesNothingUntilReset)
{
    EnterClipped(1);
    // Holds the polygons as well as naming them, so a second clip could not reuse their addresses
    // and pass the pointer comparison by chance.
    const std::vector<std::shared_ptr<const Polygon_2D>> clipped = DrawingOrder(TheScene());

    controller.StartClipping();
    EXPECT_EQ(DrawingOrder(TheScene()), clipped);
    // Not even a timer stop or a repaint: the repeated command has to give up before it touches
    // the host.
    EXPECT_TRUE(host.Records().empty());

    ResetSceneCommand();
    // Drops what the reset recorded, so the list below holds the clip's events alone.
    host.ClearRecords();
    controller.StartClipping();
    EXPECT_EQ(TheScene().Stage(), SceneStage::Clipped);
    EXPECT_EQ(host.Records(), (std::vector<HostRecord>{{E::TimerStop}, {E::TimerStart}, {E::Repaint}}));
}

TEST_F(StartClipping, WhileStoppedLeavesTimerStoppedAndNextSceneDrifts)
{
    EnterTwoPolygons(0);

    controller.StartClipping();
    // No TimerStart, unlike the playing scene above: the clip stops the timer either way but
    // starts it again only if the scene was playing.
    EXPECT_EQ(host.Records(), (std::vector<HostRecord>{{E::TimerStop}, {E::Repaint}}));
    EXPECT_FALSE(host.TimerRunning());
    EXPECT_EQ(host.m_bPlaying, 0);

    // A copy, since NextScene moves the position. The velocity is read after both moves, so it
    // must stay constant over them for the sum to hold.
    const Vector_2D start = TheScene().outcome->magenta->m_position;
    controller.NextScene();
    controller.NextScene();
    EXPECT_EQ(TheScene().outcome->magenta->m_position.m_x,
              start.m_x + 2 * TheScene().outcome->magenta->m_velocity.m_x);
    EXPECT_FALSE(host.TimerRunning());
}

}  // namespace
}  // namespace clipora::testing
