/*
 * Checks how a SceneController computes the chosen operation on two squares and what a change of
 * operation does to a clip on show. Helpers build the squares and measure the result tree by area,
 * holes and kept boundary, so the expected values can be worked out by hand. The first test goes
 * through a table of cases set directly in the scene; the later ones call ChooseOperation before
 * clipping, over a finished clip, in the step-through and with a faulty input. Several tests loop
 * over one shared scene, so operation and outcome are reset between passes.
 */
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

// A square of the given half side centred on its local origin, placed at `position`.
std::shared_ptr<Polygon_2D> PlacedSquare(Vector_2D position, double half)
{
    // Position is the only placement set, so the square stays parallel to the axes and overlaps
    // can be read off from centre and half side.
    auto p = std::make_shared<Polygon_2D>();
    for (const Vector_2D& c :
         {Vector_2D(-half, -half), Vector_2D(half, -half), Vector_2D(half, half), Vector_2D(-half, half)})
        p->m_vertices.push_back(MakeVertex(c));
    p->m_position = position;
    return p;
}

// The sign depends on the direction in which the ring runs, so it is dropped. A 10 x 10 square
// gives 200 either way, halved to 100.
double RingArea(const Polygon_2D& ring) { return std::abs(TwiceSignedArea(ring.m_vertices)) / 2.0; }

// The parts' areas less their holes'.
double ResultArea(const Polygon_2D& result)
{
    // The first part's ring is in the result itself. Its children are either holes of that part or
    // further parts, which carry their own holes as children. A result with no vertices counts as
    // 0.
    double area = result.m_vertices.empty() ? 0.0 : RingArea(result);
    for (const auto& child : result.m_children) {
        // Red inside blue with xor takes this branch: 400 for blue less 100 for the hole gives
        // 300. The overlapping squares have a second part instead and add up 75 + 75 = 150.
        if (IsHole(*child)) {
            area -= RingArea(*child);
            continue;
        }
        area += RingArea(*child);
        for (const auto& hole : child->m_children)
            area -= IsHole(*hole) ? RingArea(*hole) : 0.0;
    }
    return area;
}

std::size_t HoleCount(const Polygon_2D& result)
{
    // Visits the same two levels as ResultArea: holes of the first part are children, holes of
    // further parts are grandchildren.
    std::size_t holes = 0;
    for (const auto& child : result.m_children) {
        holes += IsHole(*child) ? 1 : 0;
        for (const auto& grandchild : child->m_children)
            holes += IsHole(*grandchild) ? 1 : 0;
    }
    return holes;
}

// The summed length of an outline's chains: what of an input's boundary was kept.
double ChainLength(const Polygon_2D& outline)
{
    double length = 0.0;
    for (const auto& chain : outline.m_children) {
        // Starting at 1 leaves out a segment from the last point back to the first, as a chain is
        // an open stretch of boundary. It also makes chains of no or one point add nothing.
        for (std::size_t k = 1; k < chain->m_vertices.size(); ++k) {
            const Vector_2D& a = *chain->m_vertices[k - 1];
            const Vector_2D& b = *chain->m_vertices[k];
            length += std::hypot(b.m_x - a.m_x, b.m_y - a.m_y);
        }
    }
    return length;
}

// One row of the table below: the two input squares, the operation and the figures worked out by
// hand for it.
struct OperationCase {
    const char* what;
    SceneOperation operation;
    // Red and blue as squares: centre and half side.
    Vector_2D redAt;
    double redHalf;
    Vector_2D blueAt;
    double blueHalf;
    // Counts separate parts, not rings: a part with a hole is one piece, and an empty result has
    // none.
    std::size_t pieces;
    std::size_t holes;
    // For the overlapping squares the shared corner is 25, so the union is 100 + 100 - 25 = 175, a
    // difference 100 - 25 = 75 and xor twice that.
    double area;
    // Red's boundary is 40 long, with 10 of it inside blue. The union keeps the other 30, blue
    // minus red just the 10 that bound its notch, and xor all 40.
    double redKept;   // length of red's boundary in the magenta outline
    double blueKept;  // and of blue's in the cyan one
};

// Two 10 x 10 squares overlapping in a 5 x 5 corner, and red (10 x 10) inside blue (20 x 20).
const OperationCase CASES[] = {
    {"overlap union", SceneOperation::Union, {5, 5}, 5, {10, 10}, 5, 1, 0, 175, 30, 30},
    {"overlap red - blue", SceneOperation::RedMinusBlue, {5, 5}, 5, {10, 10}, 5, 1, 0, 75, 30, 10},
    {"overlap blue - red", SceneOperation::BlueMinusRed, {5, 5}, 5, {10, 10}, 5, 1, 0, 75, 10, 30},
    {"overlap xor", SceneOperation::ExclusiveOr, {5, 5}, 5, {10, 10}, 5, 2, 0, 150, 40, 40},
    {"inside union", SceneOperation::Union, {0, 0}, 5, {0, 0}, 10, 1, 0, 400, 0, 80},
    {"inside red - blue", SceneOperation::RedMinusBlue, {0, 0}, 5, {0, 0}, 10, 0, 0, 0, 0, 0},
    {"inside blue - red", SceneOperation::BlueMinusRed, {0, 0}, 5, {0, 0}, 10, 1, 1, 300, 40, 80},
    {"inside xor", SceneOperation::ExclusiveOr, {0, 0}, 5, {0, 0}, 10, 1, 1, 300, 40, 80},
};

using SceneOperations = SceneControllerTest;

TEST_F(SceneOperations, StartClippingComputesTheChosenOperation)
{
    for (const OperationCase& c : CASES) {
        SCOPED_TRACE(c.what);
        // Drops the previous case's clip, so that reaching the Clipped stage below is the work of
        // this case.
        controller.EditScene().outcome.reset();
        controller.EditScene().inputs = {PlacedSquare(c.redAt, c.redHalf),
                                         PlacedSquare(c.blueAt, c.blueHalf)};
        controller.EditScene().operation = c.operation;
        // The host collects problems over the whole loop, so each case compares with the count it
        // started from.
        const std::size_t problemsBefore = host.Problems().size();

        controller.StartClipping();

        // Holds for the case without any pieces too: an empty result is a finished clip, not a
        // refusal.
        ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
        const ClipOutcome& outcome = *TheScene().outcome;
        EXPECT_EQ(outcome.figures.pieces, c.pieces);
        EXPECT_EQ(HoleCount(*outcome.result), c.holes);
        EXPECT_NEAR(ResultArea(*outcome.result), c.area, 1e-9);
        EXPECT_EQ(outcome.result->m_fillColor, COLOR_YELLOW);
        EXPECT_NEAR(ChainLength(*outcome.magenta), c.redKept, 1e-9);
        EXPECT_NEAR(ChainLength(*outcome.cyan), c.blueKept, 1e-9);
        // Whatever the operation, the figures check the intersection.
        EXPECT_TRUE(outcome.figures.MatchesReference());
        // Red minus blue with red inside blue is the case that leaves nothing. The user is told
        // so, since an empty picture would look like a failure; the other cases must stay silent.
        if (c.pieces == 0) {
            ASSERT_EQ(host.Problems().size(), problemsBefore + 1);
            EXPECT_EQ(host.Problems().back(),
                      "Red \u2212 Blue leaves nothing: no part of the result remains");
        } else {
            EXPECT_EQ(host.Problems().size(), problemsBefore);
        }
    }
}

// Two overlapping squares, clipped or not as `clipped` says.
void EnterOverlap(SceneController& controller, bool clipped)
{
    // Neither the operation nor an earlier outcome is touched here, so a caller that loops has to
    // reset both itself.
    controller.EditScene().inputs = {PlacedSquare({5, 5}, 5), PlacedSquare({10, 10}, 5)};
    if (clipped)
        controller.StartClipping();
}

TEST_F(SceneOperations, ChoosingAnotherOperationClipsTheClipOnShowAgainAtOnce)
{
    EnterOverlap(controller, true);
    ASSERT_NEAR(ResultArea(*TheScene().outcome->result), 25, 1e-9);
    // Forgets the repaint of the first clip, so the counts below belong to the choice of operation
    // alone.
    host.ClearRecords();

    controller.ChooseOperation(SceneOperation::Union);

    EXPECT_EQ(TheScene().operation, SceneOperation::Union);
    ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
    EXPECT_NEAR(ResultArea(*TheScene().outcome->result), 175, 1e-9);
    // The new clip replaces the old one in a single repaint, with no picture of the bare inputs in
    // between.
    EXPECT_EQ(host.CountOf(HostEvent::Repaint), 1);
    EXPECT_TRUE(host.Problems().empty());

    // Back to the default, through the path the default has always taken.
    controller.ChooseOperation(SceneOperation::Intersection);
    EXPECT_NEAR(ResultArea(*TheScene().outcome->result), 25, 1e-9);
}

TEST_F(SceneOperations, StoppedOrSpinningTheChoiceWaitsForStartClipping)
{
    for (const int playing : {0, 1}) {
        SCOPED_TRACE(playing);
        // The pass before left red minus blue behind. Choosing it again would be no change and
        // would prove nothing.
        controller.EditScene().operation = DEFAULT_OPERATION;
        host.m_bPlaying = playing;
        EnterOverlap(controller, false);
        host.ClearRecords();

        controller.ChooseOperation(SceneOperation::RedMinusBlue);

        EXPECT_EQ(TheScene().operation, SceneOperation::RedMinusBlue);
        EXPECT_EQ(TheScene().Stage(), SceneStage::Inputs);
        // Not even a repaint is asked for, as nothing on show depends on the operation before
        // there is a clip.
        EXPECT_TRUE(host.Records().empty());
        controller.StartClipping();
        EXPECT_NEAR(ResultArea(*TheScene().outcome->result), 75, 1e-9);
        // Without this the second pass would start with a clip on show, and the choice would clip
        // at once instead of waiting.
        controller.EditScene().outcome.reset();
    }
}

TEST_F(SceneOperations, ChoosingTheSameOperationLeavesEverythingAsItIs)
{
    EnterOverlap(controller, true);
    controller.StepClipForward();
    ASSERT_NE(controller.ClipSteps(), nullptr);
    // Holding the pointer keeps the old result alive, so no new result can take its address. Equal
    // pointers below therefore mean that nothing was computed again.
    const std::shared_ptr<Polygon_2D> result = TheScene().outcome->result;
    host.ClearRecords();

    controller.ChooseOperation(DEFAULT_OPERATION);

    // The step-through survives as well: a choice that changes nothing must not cost the user
    // their place in it.
    EXPECT_NE(controller.ClipSteps(), nullptr);
    EXPECT_EQ(TheScene().outcome->result, result);
    EXPECT_TRUE(host.Records().empty());
}

TEST_F(SceneOperations, AChoiceInTheStepThroughEndsItAndShowsTheNewClip)
{
    // The step-through can be entered from a finished clip or straight from the inputs. In both
    // cases the choice has to end with a complete clip.
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped);
        controller.EditScene().operation = DEFAULT_OPERATION;
        EnterOverlap(controller, clipped);
        controller.StepClipForward();
        ASSERT_NE(controller.ClipSteps(), nullptr);

        controller.ChooseOperation(SceneOperation::ExclusiveOr);

        // The steps belong to the operation they were recorded for, so they are dropped rather
        // than shown beside the new result.
        EXPECT_EQ(controller.ClipSteps(), nullptr);
        ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
        EXPECT_EQ(TheScene().outcome->figures.pieces, 2u);
        EXPECT_NEAR(ResultArea(*TheScene().outcome->result), 150, 1e-9);
        controller.EditScene().outcome.reset();
    }
}

// Inputs changed under a clip, as no command leaves them: the new clip is refused, and
// what was on show stays with the operation that made it.
TEST_F(SceneOperations, ARefusedNewClipKeepsTheClipOnShowAndItsOperation)
{
    EnterOverlap(controller, true);
    const std::shared_ptr<Polygon_2D> result = TheScene().outcome->result;
    Polygon_2D& red = TheScene().Input(0);
    // The corners now run (-5, -5), (5, 5), (5, -5), (-5, 5), so edges 1 and 3 cross in the middle
    // and the ring is refused as an input.
    std::swap(red.m_vertices[1], red.m_vertices[2]);  // a bow tie

    controller.ChooseOperation(SceneOperation::Union);

    // The choice is taken back together with the failed clip. Otherwise the scene would name union
    // while showing an intersection.
    EXPECT_EQ(TheScene().operation, DEFAULT_OPERATION);
    ASSERT_EQ(TheScene().Stage(), SceneStage::Clipped);
    EXPECT_EQ(TheScene().outcome->result, result);
    ASSERT_FALSE(host.Problems().empty());
    EXPECT_EQ(host.Problems().back().rfind("Start Clipping refused, red polygon", 0), 0u)
        << host.Problems().back();
}

TEST(OperationNames, EachNameReadsBackAsItsOperationAndNoOtherTextDoes)
{
    const std::pair<SceneOperation, const char*> names[] = {{SceneOperation::Intersection, "intersection"},
                                                            {SceneOperation::Union, "union"},
                                                            {SceneOperation::RedMinusBlue, "red-minus-blue"},
                                                            {SceneOperation::BlueMinusRed, "blue-minus-red"},
                                                            {SceneOperation::ExclusiveOr, "xor"}};
    // Checked in both directions, so a name changed on one side alone is noticed.
    for (const auto& [operation, name] : names) {
        EXPECT_EQ(OperationName(operation), name);
        EXPECT_EQ(OperationNamed(name), operation);
    }
    // Near misses: a capital letter, a trailing space, other words for the same operation. Names
    // are matched exactly, and an unknown one gives nullopt instead of falling back to a default.
    for (const char* other : {"", "Union", "difference", "xor ", "exclusive-or"})
        EXPECT_EQ(OperationNamed(other), std::nullopt) << other;
}

TEST_F(SceneOperations, TheOperationOutlivesANewScene)
{
    controller.EditScene().operation = SceneOperation::ExclusiveOr;
    // Replaces the polygons; the operation is the user's setting and not part of what is replaced.
    controller.ResetScene();
    EXPECT_EQ(TheScene().operation, SceneOperation::ExclusiveOr);
}

}  // namespace
}  // namespace clipora::testing
