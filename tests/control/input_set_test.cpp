/*
 * Checks inputs made of several rings, from the ring list to the finished clip. The first tests
 * work without a controller: rings given with a role are grouped into a PolygonSet, each hole
 * going to a part, and InputSetFault puts into words why a set cannot be used. The SeveralRings
 * tests then open a scene whose red square has a hole and send it through StartClipping and the
 * step-through, comparing areas and hole counts for all five operations. Expected values follow
 * from the squares' positions and are worked out beside the cases.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "control/clip_figures.h"
#include "control/input_polygons.h"
#include "control/input_set.h"
#include "geometry/ring_measures.h"
#include "geometry/ring_membership.h"
#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

// A square of side 2 * half about (x, y), counter-clockwise with y upwards.
std::vector<Vector_2D> Square(double x, double y, double half)
{
    // Starts at the lower left corner, so edge 1 is the bottom and edge 2 the right side. The
    // refusal texts further down count edges from this order.
    return {{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}};
}

InputRing Hole(std::vector<Vector_2D> points) { return {RingRole::Hole, std::move(points)}; }
InputRing Part(std::vector<Vector_2D> points) { return {RingRole::Part, std::move(points)}; }

TEST(InputSet, AnInputsRingsBecomeASetAndComeBackAsGiven)
{
    // holesPerPart has one entry for each part the set should have, the input's own ring being the
    // first, and gives the number of holes in that part.
    struct Case {
        const char* name;
        std::vector<InputRing> more;
        std::vector<std::size_t> holesPerPart;
    };
    // Holes are placed by where they lie, not by where they stand in the list: a hole about (40,
    // 0) goes to the second part although it is given before it. In the island case the hole of
    // half side 1 lies inside both parts and goes to the smaller, giving {1, 1}.
    const Case cases[] = {
        {"one ring", {}, {0}},
        {"a hole", {Hole(Square(0, 0, 2))}, {1}},
        {"two holes", {Hole(Square(-5, 0, 2)), Hole(Square(5, 0, 2))}, {2}},
        {"a second part", {Part(Square(40, 0, 5))}, {0, 0}},
        {"a hole of the second part, given first", {Hole(Square(40, 0, 2)), Part(Square(40, 0, 5))}, {0, 1}},
        {"an island in a hole, with its own hole",
         {Hole(Square(0, 0, 8)), Part(Square(0, 0, 5)), Hole(Square(0, 0, 1))},
         {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Polygon_2D input;
        SetRingPoints(input, Square(0, 0, 10));
        SetMoreRings(input, c.more);
        EXPECT_EQ(HasSeveralRings(input), !c.more.empty());
        // Compares roles, points and order with the list put in, so grouping the rings into a set
        // may not disturb what the input itself holds.
        EXPECT_EQ(MoreRingsOf(input), c.more);

        const PolygonSet set = InputPolygonSet(input);
        ASSERT_EQ(set.size(), c.holesPerPart.size());
        for (std::size_t p = 0; p < set.size(); ++p)
            EXPECT_EQ(set[p].holes.size(), c.holesPerPart[p]) << "part " << p + 1;
        // The message reads through the fault, which is sound because gtest evaluates it only when
        // the expectation fails, and then there is a fault.
        EXPECT_FALSE(InputSetFault(set, 0)) << InputSetFault(set, 0)->text;

        // A copy placed in the view, as Start Clipping takes it, keeps every ring's role.
        Polygon_2D placed;
        input.m_position = {100, 50};
        CopyBaked(input, placed);
        EXPECT_EQ(MoreRingsOf(placed).size(), c.more.size());
    }
}

TEST(RingMembership, AHoleGoesToTheSmallestPartHoldingItAndANewRingsRoleFollowsTheFill)
{
    // The second outer lies wholly inside the first, so a small ring at the origin is held by both
    // and the choice between them is put to the test.
    const std::vector<Ring> outers{Square(0, 0, 20), Square(0, 0, 6), Square(60, 0, 10)};
    struct Case {
        const char* name;
        Ring ring;
        std::size_t part;
    };
    // The touching triangle has two points on the third part's left side, x = 50, and only (55,
    // -5) strictly inside. A ring in no part gives 0, the same answer as a ring in the first part,
    // so the return value alone does not tell the two apart.
    const Case cases[] = {
        {"in the first part only", Square(15, 15, 2), 0},
        {"in the island inside the first part", Square(0, 0, 2), 1},
        {"in the far part", Square(60, 0, 2), 2},
        {"touching its part's ring at a corner", {{50, -10}, {55, -5}, {50, 0}}, 2},
        {"in no part", Square(100, 100, 2), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PartOfHole(outers, c.ring), c.part) << c.name;

    // Inside an odd number of the rings a new ring is a hole, else another part.
    const std::vector<Ring> rings{Square(0, 0, 20), Square(0, 0, 10)};
    // The new ring lies in one ring, in none, in two and in one again. One is odd and makes a
    // hole; none and two are even and make a part. The last ring spans 13 to 17, inside half side
    // 20 but outside half side 10.
    EXPECT_TRUE(IsHoleAmong({Square(0, 0, 20)}, Square(0, 0, 10)));
    EXPECT_FALSE(IsHoleAmong({Square(0, 0, 20)}, Square(50, 0, 5)));
    EXPECT_FALSE(IsHoleAmong(rings, Square(0, 0, 5)));
    EXPECT_TRUE(IsHoleAmong(rings, Square(15, 15, 2)));
}

// The ring clip's steps and figures stay where they always were: the default intersection
// of one ring each. A hole or a part on either side, or any other operation, takes the overlay.
TEST(InputSet, OnlyTheIntersectionOfOneRingEachTakesTheRingClip)
{
    Polygon_2D one;
    SetRingPoints(one, Square(0, 0, 10));
    Polygon_2D holed;
    SetRingPoints(holed, Square(0, 0, 10));
    SetMoreRings(holed, {Hole(Square(0, 0, 2))});
    // Refers to the polygons above instead of copying them, so they must outlive the case table.
    struct Case {
        SceneOperation operation;
        const Polygon_2D& first;
        const Polygon_2D& second;
        bool ringClip;
    };
    const Case cases[] = {
        {SceneOperation::Intersection, one, one, true},     {SceneOperation::Intersection, holed, one, false},
        {SceneOperation::Intersection, one, holed, false},  {SceneOperation::Union, one, one, false},
        {SceneOperation::ExclusiveOr, holed, holed, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakesRingClip(c.operation, c.first, c.second), c.ringClip) << OperationLabel(c.operation);
}

TEST(InputSet, RefusalsNameThePolygonThePartAndTheRing)
{
    // The points are ordered so that edge 1, from (-2, -2) to (2, 2), and edge 3, from (2, -2) to
    // (-2, 2), cross at the origin.
    const std::vector<Vector_2D> bowTie{{-2, -2}, {2, 2}, {2, -2}, {-2, 2}};
    struct Case {
        const char* name;
        std::size_t input;
        std::vector<InputRing> more;
        std::string text;
    };
    // Input 0 is named red and 1 blue. Rings, parts and edges count from 1, holes within their own
    // part, and the part is left out where the polygon has only one. The overlapping holes share
    // the line y = -3 from x = -1 to 3, so their bottom edges run along each other. In the fifth
    // case the part's right side at x = 45 cuts the hole's bottom edge, which runs from 42 to 46.
    const Case cases[] = {
        {"a hole that crosses itself",
         0,
         {Hole(bowTie)},
         "red polygon, hole 1: edges 1 and 3 cross or touch"},
        {"a hole outside",
         0,
         {Hole(Square(0, 0, 2)), Hole(Square(50, 50, 2))},
         "red polygon, hole 2: not inside its outer ring"},
        {"holes that overlap",
         0,
         {Hole(Square(0, 0, 3)), Hole(Square(2, 0, 3))},
         "red polygon, hole 1: edge 1 runs along red polygon, hole 2, edge 1"},
        {"a second part that crosses itself",
         1,
         {Part({{38, -2}, {42, 2}, {42, -2}, {38, 2}})},
         "blue polygon, part 2: edges 1 and 3 cross or touch"},
        {"a hole of the second part crossing it",
         1,
         {Part(Square(40, 0, 5)), Hole(Square(44, 0, 2))},
         "blue polygon, part 2: edge 2 crosses blue polygon, part 2, hole 1, edge 1"},
        {"parts inside one another", 1, {Part(Square(0, 0, 5))}, "blue polygon, parts 1 and 2 overlap"},
    };
    for (const Case& c : cases) {
        const std::optional<PolygonSetFault> fault =
            InputSetFault(RingsAsSet(Square(0, 0, 10), c.more), c.input);
        // Fatal, because the text is read through the optional on the next line.
        ASSERT_TRUE(fault) << c.name;
        EXPECT_EQ(fault->text, c.text) << c.name;
    }
}

// Red is a square of side 100 at (100, 100) with the given hole, blue the same square 30
// to the right, without a hole.
SceneDescription RedWithAHole(std::vector<Vector_2D> hole, SceneOperation operation = DEFAULT_OPERATION)
{
    SceneDescription scene;
    scene.polygons[0].ring = Square(0, 0, 50);
    scene.polygons[0].position = {100, 100};
    // The hole is given in the same local coordinates as the ring, and the position moves both.
    // Square(0, 0, 10) therefore sits in red's middle, at (100, 100) in the view.
    scene.polygons[0].more = {Hole(std::move(hole))};
    scene.polygons[1].ring = Square(0, 0, 50);
    scene.polygons[1].position = {130, 100};
    scene.operation = OperationName(operation);
    // Comes last because it works from the filled scene, hole and operation included.
    scene.version = VersionHolding(scene);
    return scene;
}

using SeveralRings = SceneControllerTest;

// With a hole of side 20 in red's middle every operation goes through the overlay. The
// hole lies inside blue, so only the intersection keeps it.
TEST_F(SeveralRings, StartClippingOverlaysEveryOperationWithTheHolesLeftOpen)
{
    struct Case {
        SceneOperation operation;
        double area;
        std::size_t holes;
    };
    // Red covers x from 50 to 150 and blue from 80 to 180, so they share 70 by 100 = 7000, less
    // the hole's 400. The union is 130 by 100, as blue fills the hole. Red alone keeps a strip of
    // 30 by 100; blue alone keeps such a strip plus the 400 seen through the hole, and exclusive
    // or is the sum of both, 6400.
    const Case cases[] = {
        {SceneOperation::Intersection, 6600, 1}, {SceneOperation::Union, 13000, 0},
        {SceneOperation::RedMinusBlue, 3000, 0}, {SceneOperation::BlueMinusRed, 3400, 0},
        {SceneOperation::ExclusiveOr, 6400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OperationLabel(c.operation));
        controller.OpenScene(RedWithAHole(Square(0, 0, 10), c.operation));
        // The scene carries its operation as a name, so this checks that it was read back as the
        // same operation before any area is compared.
        ASSERT_EQ(TheScene().operation, c.operation);
        controller.StartClipping();
        ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped)
            << (host.Problems().empty() ? "" : host.Problems().back());

        const ClipOutcome& outcome = *TheScene().outcome;
        // The figures measure the intersection whatever operation was chosen, so this value is the
        // same in every case while the result's own area differs.
        EXPECT_NEAR(outcome.figures.intersectionArea, 6600, 1e-6);
        EXPECT_TRUE(outcome.figures.MatchesReference());
        // The result's area: each part's ring less its holes, the result's own ring the first part.
        double area = RingArea(RingPoints(*outcome.result));
        std::size_t holes = 0;
        // A child is either a hole of the result's own ring or a further part, and a part's
        // children are its holes. Blue minus red, for one, adds up two rings, 3000 and 400, and
        // finds no hole.
        for (const auto& child : outcome.result->m_children) {
            if (IsHole(*child)) {
                area -= RingArea(RingPoints(*child));
                ++holes;
                continue;
            }
            area += RingArea(RingPoints(*child));
            for (const auto& hole : child->m_children) {
                area -= RingArea(RingPoints(*hole));
                ++holes;
            }
        }
        EXPECT_NEAR(area, c.area, 1e-6);
        EXPECT_EQ(holes, c.holes);
        EXPECT_FALSE(outcome.magenta->m_children.empty());
        EXPECT_FALSE(outcome.cyan->m_children.empty());
    }
}

// The steps come from the overlay's run on every ring, the intersection's too, and end on
// the result Start Clipping gives, its holes in place and its figures the same.
TEST_F(SeveralRings, TheStepThroughShowsEveryOperationOnEveryRing)
{
    struct Case {
        SceneOperation operation;
        std::size_t holes;
    };
    const Case cases[] = {
        {SceneOperation::Intersection, 1}, {SceneOperation::Union, 0},
        {SceneOperation::RedMinusBlue, 0}, {SceneOperation::BlueMinusRed, 0},
        {SceneOperation::ExclusiveOr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OperationLabel(c.operation));
        controller.OpenScene(RedWithAHole(Square(0, 0, 10), c.operation));
        controller.StepClipForward();
        const ClipStepThrough* steps = controller.ClipSteps();
        ASSERT_NE(steps, nullptr) << (host.Problems().empty() ? "" : host.Problems().back());
        // Holds for the intersection too: red's hole rules out the ring clip, so no operation here
        // falls back to it.
        EXPECT_TRUE(steps->operation.overlaid);
        EXPECT_EQ(steps->operation.chosen, c.operation);
        // Red's outer ring and its hole, and blue's one ring.
        EXPECT_EQ(steps->operation.ringsA.size() + steps->operation.ringsB.size(), 3u);
        ASSERT_FALSE(steps->steps.empty());
        EXPECT_TRUE(steps->steps.back().polygonsFilled);

        const PolygonSet& result = steps->operation.polygons;
        std::size_t holes = 0;
        for (const Polygon& polygon : result)
            holes += polygon.holes.size();
        EXPECT_EQ(holes, c.holes);
        // The figures under the last step are the clip's, red's hole taken off its area.
        const ClipFigures stepFigures = MeasureClipSteps(*steps);
        // The steps pointer must not be used after this call. The figures were copied out before
        // it, so they can still be compared with the clip's.
        controller.LeaveClipSteps();
        controller.StartClipping();
        ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
        const ClipFigures& clipFigures = TheScene().outcome->figures;
        EXPECT_EQ(stepFigures.pieces, clipFigures.pieces);
        // Red's square of 100 by 100 less the hole's 20 by 20.
        EXPECT_NEAR(stepFigures.areaA, 9600, 1e-6);
        EXPECT_NEAR(stepFigures.intersectionArea, clipFigures.intersectionArea, 1e-6);
        EXPECT_TRUE(stepFigures.MatchesReference());
    }
}

TEST_F(SeveralRings, AnInvalidSetIsRefusedInWordsAndTheSceneStays)
{
    // The hole is centred 80 to the right of red's middle and spans 70 to 90, while red's ring
    // ends at 50.
    controller.OpenScene(RedWithAHole(Square(80, 0, 10)));
    controller.StartClipping();
    EXPECT_EQ(TheScene().Stage(), SceneStage::Inputs);
    ASSERT_FALSE(host.Problems().empty());
    // The controller puts the name of the refused action in front of the fault's own text and
    // leaves the stage at the inputs.
    EXPECT_EQ(host.Problems().back(),
              "Start Clipping refused, red polygon, hole 1: not inside its outer ring");
}

}  // namespace
}  // namespace clipora::testing
