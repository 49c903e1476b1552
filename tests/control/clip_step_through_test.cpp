/*
 * These tests cover the step-through mode of the scene controller: entering it, moving by step and
 * by phase, and leaving it by each way out. Most run on a stub clip that counts its calls, keeps
 * the rings it was given and returns the hand-made two squares, so indices and call counts are
 * exact. The seeded tests use the fixture's own controller instead and compare the steps with the
 * result they were made from. The mode table at the end enters from a given scene, leaves by a
 * given command, and checks stage, animation and polygon ownership.
 */
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "control/clip_figures.h"
#include "control/clip_polygons.h"
#include "control/input_polygons.h"
#include "scene_controller_fixture.h"
#include "two_squares_clip.h"

namespace clipora::testing {
namespace {

// The stub clip is a free function with no access to the fixture, so it reports through these
// globals. Only the count is reset for each test; the rings stay until the next clip overwrites
// them.
int g_clipCalls = 0;
Ring g_clippedA;
Ring g_clippedB;

// The hand-made clip for whatever rings come in: the mode's bookkeeping does not depend
// on the geometry. The calls are counted and the rings kept.
ClipResult CountedTwoSquaresClip(Ring a, Ring b)
{
    ++g_clipCalls;
    g_clippedA = std::move(a);
    g_clippedB = std::move(b);
    return TwoSquaresClip();
}

// SceneKind names both the scene a mode case starts from and the one it must end in; Leave picks
// the command that ends the step-through.
enum class SceneKind { Empty, TwoPolygons, Clipped };
enum class Leave { Escape, ResetScene, StartClipping, Play, OpenScene, Edit };

SceneStage StageOf(SceneKind kind)
{
    switch (kind) {
    case SceneKind::Empty:
        return SceneStage::Empty;
    case SceneKind::TwoPolygons:
        return SceneStage::Inputs;
    case SceneKind::Clipped:
        return SceneStage::Clipped;
    }
    // Reached only for a value outside the enumeration. With no default label above, a compiler
    // can still warn when a new SceneKind is left out of the switch.
    return SceneStage::Empty;
}

class ClipStepThroughTest : public SceneControllerTest {
protected:
    void SetUp() override
    {
        SceneControllerTest::SetUp();
        // The global outlives each test in the process, so without this the counts would depend on
        // which tests ran before.
        g_clipCalls = 0;
    }
    // Builds the scene in the fixture's controller, then moves it to the stepper. The exchange
    // leaves no second owner behind, which the mode table needs when it expects the old polygons
    // to be destroyed. Empty builds nothing and simply passes on what the controller holds.
    void Enter(SceneKind kind, int playing)
    {
        if (kind == SceneKind::TwoPolygons)
            EnterTwoPolygons(playing);
        if (kind == SceneKind::Clipped)
            EnterClipped(playing);
        // The stepper takes over the scene the fixture's controller made.
        stepper.EditScene() = std::exchange(controller.EditScene(), Scene{});
        // The animation state is set on the host directly and the timer started to match it, as
        // the building above ran on another controller.
        host.m_bPlaying = playing;
        if (playing != 0)
            host.StartAnimationTimer();
        // Cleared last, so that a test sees only the records its own commands make and not the
        // timer start above.
        host.ClearRecords();
    }
    // Gives the polygons' addresses in drawing order. Comparing two such lists checks that the
    // scene holds the same objects, which equal coordinates would not prove. The pointers own
    // nothing and are good for comparison only once the scene has changed.
    std::vector<const Polygon_2D*> Entries() const
    {
        std::vector<const Polygon_2D*> entries;
        for (const auto& p : DrawingOrder(TheScene()))
            entries.push_back(p.get());
        return entries;
    }
    const Scene& TheScene() const { return stepper.GetScene(); }

    SceneController stepper{host, &CountedTwoSquaresClip};
};

TEST_F(ClipStepThroughTest, EmptySceneHasNothingToStepThrough)
{
    stepper.StepClipForward();
    EXPECT_EQ(stepper.ClipSteps(), nullptr);
    EXPECT_EQ(g_clipCalls, 0);
    EXPECT_TRUE(host.Records().empty());
    // Stepping back and leaving must also be harmless when the mode was never entered.
    stepper.StepClipBack();
    stepper.LeaveClipSteps();
    EXPECT_TRUE(host.Records().empty());
}

TEST_F(ClipStepThroughTest, RunsForwardsToTheEndAndBackWithoutClippingAgain)
{
    Enter(SceneKind::TwoPolygons, 1);
    stepper.StepClipForward();
    // This pointer is kept across all the moves below, so a move must change the step-through in
    // place and not build a new one.
    const ClipStepThrough* steps = stepper.ClipSteps();
    ASSERT_NE(steps, nullptr);
    const std::size_t count = steps->steps.size();
    ASSERT_EQ(count, 18u);
    EXPECT_EQ(steps->index, 0u);
    // Runs three presses past the 17 that reach the end: the index follows i up to 17 and then
    // stays there for i = 18, 19 and 20.
    for (std::size_t i = 1; i < count + 3; ++i) {
        stepper.StepClipForward();
        EXPECT_EQ(steps->index, std::min(i, count - 1));
    }
    EXPECT_TRUE(steps->AtLast());
    // The test decrements before the body runs, so i goes from 16 down to 0 without the unsigned
    // counter wrapping inside the loop.
    for (std::size_t i = count - 1; i-- > 0;) {
        stepper.StepClipBack();
        EXPECT_EQ(steps->index, i);
    }
    stepper.StepClipBack();
    EXPECT_EQ(steps->index, 0u);
    EXPECT_EQ(g_clipCalls, 1);
    // Every move that changed the step repainted; the ones at the ends did not.
    EXPECT_EQ(host.CountOf(HostEvent::Repaint), static_cast<int>(1 + 2 * (count - 1)));
}

// The two squares' steps by phase: the inputs 0, crossings 1-2, red's walk 3-8, blue's
// walk 9-14, joins 15-16, the pieces 17.
std::vector<std::string> TextsOf(const ClipStepThrough& through)
{
    std::vector<std::string> texts;
    for (const ClipStep& step : through.steps)
        texts.push_back(step.text);
    return texts;
}

// Start Clipping runs the clip handed in, and a step-through entered while its result is on
// show reads that result: the same steps as an entry made before the clip, and no clip
// more, however often it is entered.
TEST_F(ClipStepThroughTest, AfterAClipTheStepsReadTheClipsOwnResultAndShowTheSame)
{
    Enter(SceneKind::TwoPolygons, 0);
    stepper.StepClipForward();
    ASSERT_NE(stepper.ClipSteps(), nullptr);
    const std::vector<std::string> before = TextsOf(*stepper.ClipSteps());
    stepper.LeaveClipSteps();
    stepper.StartClipping();
    ASSERT_TRUE(TheScene().outcome);
    EXPECT_TRUE(TheScene().outcome->ringClip);
    // One call came from the first entry, which had no result to read, and one from Start
    // Clipping.
    EXPECT_EQ(g_clipCalls, 2);
    for (int entry = 0; entry < 2; ++entry) {
        stepper.StepClipForward();
        ASSERT_NE(stepper.ClipSteps(), nullptr);
        EXPECT_EQ(TextsOf(*stepper.ClipSteps()), before) << "entry " << entry;
        stepper.LeaveClipSteps();
        // Leaving must keep the outcome, or the second entry would have to clip again and the
        // count below would be 3.
        ASSERT_TRUE(TheScene().outcome);
    }
    EXPECT_EQ(g_clipCalls, 2);
}

TEST_F(ClipStepThroughTest, JumpsToAStepAndFromPhaseToPhase)
{
    Enter(SceneKind::TwoPolygons, 0);
    // Neither jump enters the mode; only a step forward does, or playing the steps.
    stepper.GoToClipStep(5);
    stepper.StepClipToNextPhase();
    EXPECT_EQ(stepper.ClipSteps(), nullptr) << "outside the step-through, nothing to jump in";
    stepper.StepClipForward();
    const ClipStepThrough* steps = stepper.ClipSteps();
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->steps.size(), 18u);

    std::vector<std::size_t> forwards;
    for (int jump = 0; jump < 7; ++jump) {
        stepper.StepClipToNextPhase();
        forwards.push_back(steps->index);
    }
    // The jumps land on the first step of each later phase. In the last phase there is no further
    // start, so the index stays at 17.
    EXPECT_EQ(forwards, (std::vector<std::size_t>{1, 3, 9, 15, 17, 17, 17}));

    std::vector<std::size_t> backwards;
    for (int jump = 0; jump < 7; ++jump) {
        stepper.StepClipToPreviousPhase();
        backwards.push_back(steps->index);
    }
    // From step 17, itself the start of its phase, the first jump already goes to the phase
    // before, at 15. The start of the inputs at 0 is the floor.
    EXPECT_EQ(backwards, (std::vector<std::size_t>{15, 9, 3, 1, 0, 0, 0}));

    stepper.GoToClipStep(12);  // inside blue's walk: back goes to the start of red's
    stepper.StepClipToPreviousPhase();
    EXPECT_EQ(steps->index, 3u);
    // A step past the end is clamped to the last one, not refused.
    stepper.GoToClipStep(1000);
    EXPECT_EQ(steps->index, 17u);
    host.ClearRecords();
    stepper.GoToClipStep(17);
    stepper.StepClipToNextPhase();
    EXPECT_EQ(host.CountOf(HostEvent::Repaint), 0) << "a jump that changes nothing repaints nothing";
    stepper.GoToClipStep(0);
    EXPECT_EQ(host.CountOf(HostEvent::Repaint), 1);
}

// Compares coordinates exactly, without a tolerance, and from the same starting vertex. The size
// is asserted first because the loop indexes both rings by the length of one.
void ExpectSameRing(const Ring& got, const Ring& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].m_x, expected[i].m_x) << i;
        EXPECT_EQ(got[i].m_y, expected[i].m_y) << i;
    }
}

TEST_F(ClipStepThroughTest, TheClipGetsTheBakedRingsAndTheStepsDrawTheOnesItRead)
{
    Enter(SceneKind::TwoPolygons, 0);
    stepper.StepClipForward();
    const ClipStepThrough* steps = stepper.ClipSteps();
    ASSERT_NE(steps, nullptr);
    // Baked and cleaned as Start Clipping hands them to the clip.
    Polygon_2D red;
    // The order matters: the vertices are baked into a plain polygon first, and the collinear ones
    // are then removed from that copy, so the scene's own input stays as it is.
    CopyBaked(*TheScene().inputs[0], red);
    RemoveCollinearVertices(red);
    Polygon_2D blue;
    CopyBaked(*TheScene().inputs[1], blue);
    RemoveCollinearVertices(blue);
    ExpectSameRing(g_clippedA, RingPoints(red));
    ExpectSameRing(g_clippedB, RingPoints(blue));
    // The crossings' edge numbers refer to the rings as the clip read them.
    ExpectSameRing(steps->a, TwoSquaresA());
    // The stub answers with the two squares whatever it was given, so finding them here proves
    // that the step-through takes its rings from the clip's result and not from the scene.
    ExpectSameRing(steps->b, TwoSquaresB());
}

TEST_F(ClipStepThroughTest, NeitherNextSceneNorTicksMoveTheSceneMeanwhile)
{
    Enter(SceneKind::TwoPolygons, 1);
    stepper.StepClipForward();
    // The angle is compared exactly afterwards, as a scene that stands still has nothing to round.
    const double angle = TheScene().inputs[0]->m_angle;
    host.ClearRecords();
    stepper.NextScene();
    // Entering stopped the animation timer, so this stands for a tick that still arrives
    // afterwards.
    stepper.Tick(ANIMATION_TIMER_ID);
    EXPECT_EQ(TheScene().inputs[0]->m_angle, angle);
    EXPECT_TRUE(host.Records().empty());
    EXPECT_EQ(stepper.ClipSteps()->index, 0u);
}

TEST_F(ClipStepThroughTest, ARingTheClipRefusesLeavesTheDemoAsItWas)
{
    // A second controller on the same host, differing in its clip, which throws for whatever rings
    // it gets.
    SceneController refusing{
        host, [](Ring, Ring) -> ClipResult { throw std::invalid_argument("ring a: not simple"); }};
    Enter(SceneKind::TwoPolygons, 1);
    refusing.EditScene() = TheScene();
    // The exception reaches the caller. For the checks below to hold, the clip has to run before
    // the animation is stopped or the mode entered, so that nothing needs undoing.
    EXPECT_THROW(refusing.StepClipForward(), std::invalid_argument);
    EXPECT_EQ(refusing.ClipSteps(), nullptr);
    EXPECT_EQ(host.m_bPlaying, 1);
    EXPECT_TRUE(host.TimerRunning());
    EXPECT_TRUE(host.Records().empty());
}

// The same reason as Start Clipping gives, and nothing changed: no clip, no stop, no repaint.
TEST_F(ClipStepThroughTest, RefusesAnInputThatIsNotSimpleAsStartClippingDoes)
{
    Enter(SceneKind::TwoPolygons, 1);
    // This ring is a bow tie: its first edge, (0,0) to (100,100), and its third, (100,0) to
    // (0,100), cross at (50,50). The message expected below therefore counts edges from one.
    SetRingPoints(*TheScene().inputs[1], {{0, 0}, {100, 100}, {100, 0}, {0, 100}});
    const std::vector<const Polygon_2D*> before = Entries();
    stepper.StepClipForward();
    EXPECT_EQ(stepper.ClipSteps(), nullptr);
    EXPECT_EQ(g_clipCalls, 0);
    EXPECT_EQ(host.m_bPlaying, 1);
    // The refusal has been reported by now, yet no record was made: the host keeps problems in a
    // list apart from its records.
    EXPECT_TRUE(host.Records().empty());
    EXPECT_EQ(Entries(), before);
    stepper.StartClipping();
    EXPECT_EQ(Entries(), before);
    // One problem for each of the two commands; they differ only in the command named at the
    // front.
    ASSERT_EQ(host.Problems().size(), 2u);
    const std::string reason = "blue polygon: edges 1 and 3 cross or touch";
    EXPECT_EQ(host.Problems()[0], "Step Through Clipping refused, " + reason);
    EXPECT_EQ(host.Problems()[1], "Start Clipping refused, " + reason);
}

std::size_t Count(const std::vector<ClipStep>& steps, StepPhase phase)
{
    std::size_t count = 0;
    for (const ClipStep& step : steps)
        count += step.phase == phase ? 1 : 0;
    return count;
}

using SeededClipSteps = SceneControllerTest;

// The real core on the seeded scene: the steps show exactly what it found.
TEST_F(SeededClipSteps, StepsCountTheCoresCrossingsStretchesChainsAndPieces)
{
    EnterTwoPolygons(1);
    // Turns the polygons away from their starting position, so that the clip runs on a less
    // regular scene.
    for (int i = 0; i < 23; ++i)
        controller.AnimationStep();
    controller.StepClipForward();
    const ClipStepThrough* through = controller.ClipSteps();
    ASSERT_NE(through, nullptr);
    const ClipResult& result = through->result;
    const std::vector<ClipStep>& steps = through->steps;
    // Without crossings or pieces the equalities below could hold as zero against zero and prove
    // nothing.
    ASSERT_GT(result.crossings.size(), 0u);
    ASSERT_GT(result.pieces.size(), 0u);

    EXPECT_EQ(Count(steps, StepPhase::Crossings), result.crossings.size());
    EXPECT_EQ(Count(steps, StepPhase::WalkOfA), result.walkOfA.stretches.size());
    EXPECT_EQ(Count(steps, StepPhase::WalkOfB), result.walkOfB.stretches.size());
    // Each chain joined to a piece takes one step, and a piece that lists no chains still takes
    // one. Pieces of 3, 0 and 2 chains would give 3 + 1 + 2 = 6 steps.
    std::size_t joins = 0;
    for (const Piece& piece : result.pieces)
        joins += std::max<std::size_t>(piece.chains.size(), 1);
    EXPECT_EQ(Count(steps, StepPhase::Joins), joins);

    // A step carries all that is drawn while it is on show, so the last one must hold every
    // crossing, chain and closed piece of the result.
    const ClipStep& last = steps.back();
    EXPECT_TRUE(last.piecesFilled);
    EXPECT_EQ(last.crossings.size(), result.crossings.size());
    EXPECT_EQ(last.closedPieces.size(), result.pieces.size());
    std::size_t chainsOfA = 0;
    std::size_t chainsOfB = 0;
    for (const ChainRef& chain : last.chains)
        (chain.input == Input::A ? chainsOfA : chainsOfB) += 1;
    EXPECT_EQ(chainsOfA, result.walkOfA.ChainCount());
    EXPECT_EQ(chainsOfB, result.walkOfB.ChainCount());
    // A search backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(last.text.rfind("The intersection: ", 0), 0u) << last.text;

    // Forwards to the end and back to the start, one step at a time.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        controller.StepClipForward();
        ASSERT_EQ(through->index, i);
    }
    for (std::size_t i = steps.size() - 1; i-- > 0;) {
        controller.StepClipBack();
        ASSERT_EQ(through->index, i);
    }
}

// On the real core. The result Start Clipping keeps is of the rings the step-through reads,
// so an entry after the clip, which reads that result, shows the steps and figures of one
// made before it.
TEST_F(SeededClipSteps, ShowTheClipThatStartClippingMakes)
{
    // The scenes are taken after 0, 11, 22 and so on up to 77 animation steps, so one lucky
    // position cannot carry the test.
    for (int scene = 0; scene < 8; ++scene) {
        SCOPED_TRACE(scene);
        EnterTwoPolygons(1);
        for (int i = 0; i < 11 * scene; ++i)
            controller.AnimationStep();
        controller.StepClipForward();
        ASSERT_NE(controller.ClipSteps(), nullptr);
        const std::vector<std::string> texts = TextsOf(*controller.ClipSteps());
        const ClipFigures steps = MeasureClipSteps(*controller.ClipSteps());
        controller.StartClipping();  // leaves the step-through and clips
        ASSERT_TRUE(TheScene().outcome);
        // Refers into the outcome, so it may be read only while that outcome is in the scene.
        const ClipFigures& clipped = TheScene().outcome->figures;
        EXPECT_EQ(steps.pieces, clipped.pieces);
        // The number of pieces must agree exactly, while the areas may differ by rounding, up to
        // the allowance that comes with the clip's own figures.
        EXPECT_NEAR(steps.intersectionArea, clipped.intersectionArea, clipped.allowedDifference);
        EXPECT_TRUE(steps.MatchesReference()) << FiguresText(steps);

        controller.StepClipForward();
        ASSERT_NE(controller.ClipSteps(), nullptr);
        EXPECT_EQ(TextsOf(*controller.ClipSteps()), texts);
        // Compares the figures as text, and so only to the precision they are printed with.
        EXPECT_EQ(FiguresText(MeasureClipSteps(*controller.ClipSteps())), FiguresText(steps));
        // Goes back to the demo, so that the next round builds its scene outside the step-through.
        controller.LeaveClipSteps();
    }
}

TEST_F(SeededClipSteps, OnlyTheStepsThatTurnThePolygonsAreCounted)
{
    EnterTwoPolygons(0);
    EXPECT_EQ(controller.AnimationStepsSinceReset(), 0);
    // With the two polygons on show each call turns them and counts. Clipping then keeps the count
    // at 5, and only the reset brings it back to 0.
    for (int i = 0; i < 5; ++i)
        controller.NextScene();
    EXPECT_EQ(controller.AnimationStepsSinceReset(), 5);
    controller.StartClipping();
    for (int i = 0; i < 40; ++i)
        controller.NextScene();  // the pieces drift; the polygons stand
    EXPECT_EQ(controller.AnimationStepsSinceReset(), 5);
    controller.ResetScene();
    EXPECT_EQ(controller.AnimationStepsSinceReset(), 0);
}

TEST_F(SeededClipSteps, TheSameSeedGivesTheSameSteps)
{
    std::vector<std::string> texts[2];
    for (auto& run : texts) {
        // Reseeded for each run, before the scene is built, so that both runs draw the same random
        // numbers.
        SeedRandom(SEED);
        EnterTwoPolygons(0);
        controller.StepClipForward();
        ASSERT_NE(controller.ClipSteps(), nullptr);
        for (const ClipStep& step : controller.ClipSteps()->steps)
            run.push_back(step.text);
        // The second run must enter afresh; a step forward without leaving would only move the
        // first run's index.
        controller.LeaveClipSteps();
    }
    // Two empty or very short lists would also be equal, so the length is checked before the
    // texts.
    EXPECT_GT(texts[0].size(), 10u);
    EXPECT_EQ(texts[0], texts[1]);
}

// One row of the mode table: the scene and animation state before the entry, the way out, and what
// must hold afterwards. newScene tells whether the polygons present at the entry must be destroyed
// or must still be the scene's inputs.
struct ModeCase {
    std::string name;
    SceneKind from;
    int playing;
    Leave leave;
    SceneKind to;
    int playingAfter;
    bool newScene;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ClipStepModeTable : public ClipStepThroughTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ClipStepModeTable, EntersStoppedAndLeavesToTheDemo)
{
    const ModeCase& c = GetParam();
    Enter(c.from, c.playing);
    const std::vector<const Polygon_2D*> before = Entries();
    // Weak pointers, because a raw address cannot tell whether its polygon still lives, and a
    // shared pointer would itself keep the polygon alive and spoil the check.
    std::vector<std::weak_ptr<const Polygon_2D>> old;
    for (const auto& polygon : DrawingOrder(TheScene()))
        old.push_back(polygon);
    // Taken before the entry, so that OpenScene can bring back the same scene. A scene that cannot
    // be described gives an empty description.
    const SceneDescription kept = DescribeScene(TheScene()).value_or(SceneDescription{});

    stepper.StepClipForward();
    ASSERT_NE(stepper.ClipSteps(), nullptr);
    EXPECT_EQ(host.m_bPlaying, 0);
    EXPECT_FALSE(host.TimerRunning());
    EXPECT_EQ(Entries(), before);  // the scene itself is left alone
    // Moves on to the second step, so that finding index 0 at the end of the test means a fresh
    // start and not a place remembered.
    stepper.StepClipForward();

    switch (c.leave) {
    case Leave::Escape:
        stepper.LeaveClipSteps();
        break;
    case Leave::ResetScene:
        stepper.ResetScene();
        break;
    case Leave::StartClipping:
        stepper.StartClipping();
        break;
    case Leave::Play:
        stepper.TogglePlay();
        break;
    case Leave::OpenScene:
        stepper.OpenScene(kept);
        break;
    case Leave::Edit:
        stepper.LeaveClipStepsToEdit();
        break;
    }

    EXPECT_EQ(stepper.ClipSteps(), nullptr);
    EXPECT_EQ(TheScene().Stage(), StageOf(c.to));
    EXPECT_EQ(host.m_bPlaying, c.playingAfter);
    // The flag and the timer are checked separately, since a way out could restore one and forget
    // the other.
    EXPECT_EQ(host.TimerRunning(), c.playingAfter != 0);
    if (c.newScene) {
        // The old polygons expire only when nothing owns them any longer, neither the scene nor
        // what is left of the step-through.
        for (const auto& polygon : old)
            EXPECT_TRUE(polygon.expired());
    } else {
        // Only the two inputs are compared, as the drawing order beyond them may change when the
        // way out clips the scene.
        EXPECT_EQ(TheScene().inputs[0].get(), before[0]);
        EXPECT_EQ(TheScene().inputs[1].get(), before[1]);
    }
    // Back in the demo, the next Step Through starts afresh from the first step.
    stepper.StepClipForward();
    ASSERT_NE(stepper.ClipSteps(), nullptr);
    // Holds after every way out, from a scene with a clip result as well as from one without.
    EXPECT_EQ(stepper.ClipSteps()->index, 0u);
}

using K = SceneKind;
using L = Leave;

// Sixteen rows cross two scenes, two animation states and four ways out; four more sample
// OpenScene and Edit. Entering stops the animation, so Escape, ResetScene, StartClipping and
// OpenScene must restore the state from before the entry. Play ends with the animation running
// even if it ran before, as it acts on the stopped scene. ResetScene and OpenScene give new
// polygons and drop a clip result, while Edit keeps the scene but leaves it stopped.
INSTANTIATE_TEST_SUITE_P(
    EveryStateAndWayOut, ClipStepModeTable,
    ::testing::Values(
        ModeCase{"TwoPolygonsPlayingEscape", K::TwoPolygons, 1, L::Escape, K::TwoPolygons, 1, false},
        ModeCase{"TwoPolygonsStoppedEscape", K::TwoPolygons, 0, L::Escape, K::TwoPolygons, 0, false},
        ModeCase{"TwoPolygonsPlayingReset", K::TwoPolygons, 1, L::ResetScene, K::TwoPolygons, 1, true},
        ModeCase{"TwoPolygonsStoppedReset", K::TwoPolygons, 0, L::ResetScene, K::TwoPolygons, 0, true},
        ModeCase{"TwoPolygonsPlayingStartClipping", K::TwoPolygons, 1, L::StartClipping, K::Clipped, 1,
                 false},
        ModeCase{"TwoPolygonsStoppedStartClipping", K::TwoPolygons, 0, L::StartClipping, K::Clipped, 0,
                 false},
        ModeCase{"TwoPolygonsPlayingPlay", K::TwoPolygons, 1, L::Play, K::TwoPolygons, 1, false},
        ModeCase{"TwoPolygonsStoppedPlay", K::TwoPolygons, 0, L::Play, K::TwoPolygons, 1, false},
        ModeCase{"ClippedPlayingEscape", K::Clipped, 1, L::Escape, K::Clipped, 1, false},
        ModeCase{"ClippedStoppedEscape", K::Clipped, 0, L::Escape, K::Clipped, 0, false},
        ModeCase{"ClippedPlayingReset", K::Clipped, 1, L::ResetScene, K::TwoPolygons, 1, true},
        ModeCase{"ClippedStoppedReset", K::Clipped, 0, L::ResetScene, K::TwoPolygons, 0, true},
        ModeCase{"ClippedPlayingStartClipping", K::Clipped, 1, L::StartClipping, K::Clipped, 1, false},
        ModeCase{"ClippedStoppedStartClipping", K::Clipped, 0, L::StartClipping, K::Clipped, 0, false},
        ModeCase{"ClippedPlayingPlay", K::Clipped, 1, L::Play, K::Clipped, 1, false},
        ModeCase{"ClippedStoppedPlay", K::Clipped, 0, L::Play, K::Clipped, 1, false},
        ModeCase{"TwoPolygonsPlayingOpenScene", K::TwoPolygons, 1, L::OpenScene, K::TwoPolygons, 1, true},
        ModeCase{"ClippedStoppedOpenScene", K::Clipped, 0, L::OpenScene, K::TwoPolygons, 0, true},
        // An edit acts on a still scene, whatever the animation did before.
        ModeCase{"TwoPolygonsPlayingEdit", K::TwoPolygons, 1, L::Edit, K::TwoPolygons, 0, false},
        ModeCase{"ClippedPlayingEdit", K::Clipped, 1, L::Edit, K::Clipped, 0, false}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace clipora::testing
