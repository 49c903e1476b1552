/*
 * These tests drive the timed play of the clipping steps with no real clock: a recording host
 * holds the time, and AdvanceMs lets step timer ticks fall due. The clip handed to the player
 * returns the same hand-made result for whatever rings arrive, so step numbers can be written out
 * as constants. A test puts a scene into the player, starts the play, advances the clock, then
 * reads the step index and the host's records. A table at the end runs each listed command against
 * a play under way.
 */
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "control/recording_scene_host.h"
#include "scene_controller_fixture.h"
#include "two_squares_clip.h"

namespace clipora::testing {
namespace {

ClipResult AnyRingsAsTwoSquares(Ring, Ring) { return TwoSquaresClip(); }

// The pace counts steps a second and the timer takes milliseconds, so the period is the integer
// quotient; a pace of 10 gives 100 ms.
constexpr int DEFAULT_PERIOD_MS = 1000 / DEFAULT_CLIP_STEP_PACE;

// The play on the two squares' 18 steps, timed by the recording host's clock.
class ClipStepPlayTest : public SceneControllerTest {
protected:
    // A failed ASSERT returns from this helper alone, not from the test that called it.
    void StartPlaying()
    {
        EnterTwoPolygons(1);
        player.PlayClipSteps();
        ASSERT_NE(player.ClipSteps(), nullptr);
        ASSERT_TRUE(player.PlaysClipSteps());
    }
    // The player takes over the scene the fixture's controller made.
    void EnterTwoPolygons(int playing)
    {
        SceneControllerTest::EnterTwoPolygons(playing);
        // The exchange leaves the fixture's controller an empty scene, so the two controllers do
        // not share polygons.
        player.EditScene() = std::exchange(controller.EditScene(), Scene{});
    }
    // Dereferences ClipSteps(), so it may be called only while the player is in the step-through.
    std::size_t Index() const { return player.ClipSteps()->index; }

    SceneController player{host, &AnyRingsAsTwoSquares};
};

TEST_F(ClipStepPlayTest, EntersThenShowsOneStepPerTickAndStopsAtTheLast)
{
    StartPlaying();
    EXPECT_EQ(Index(), 0u);
    EXPECT_EQ(host.m_bPlaying, 0) << "entered as Step Through Clipping enters, the animation stopped";
    EXPECT_TRUE(host.StepTimerRunning());
    EXPECT_EQ(host.Records().back(), (HostRecord{HostEvent::StepTimerStart, DEFAULT_PERIOD_MS}));
    host.ClearRecords();

    // One millisecond short of the period must show nothing, which proves that entering the play
    // does not itself count as a tick.
    host.AdvanceMs(DEFAULT_PERIOD_MS - 1);
    EXPECT_EQ(Index(), 0u);
    host.AdvanceMs(1);
    EXPECT_EQ(Index(), 1u);
    host.AdvanceMs(3 * DEFAULT_PERIOD_MS);
    EXPECT_EQ(Index(), 4u);
    EXPECT_EQ(host.CountOf(HostEvent::Repaint), 4) << "one repaint a step";

    // Thirteen steps remain after step 4, so 60 periods run far past the end. The play must stop
    // its own timer at step 17, and the repaints since the records were cleared come to 4 + 13 =
    // 17.
    host.AdvanceMs(60 * DEFAULT_PERIOD_MS);
    EXPECT_TRUE(player.ClipSteps()->AtLast());
    EXPECT_FALSE(player.PlaysClipSteps());
    EXPECT_FALSE(host.StepTimerRunning());
    EXPECT_EQ(host.CountOf(HostEvent::Repaint), 17);

    // At the last step there is nothing left to play.
    host.ClearRecords();
    player.PlayClipSteps();
    EXPECT_FALSE(player.PlaysClipSteps());
    EXPECT_TRUE(host.Records().empty());
}

TEST_F(ClipStepPlayTest, PlaysOnFromTheStepOnShowAtThePaceSet)
{
    EnterTwoPolygons(0);
    player.StepClipForward();
    player.GoToClipStep(5);
    player.SetClipStepPace(10);
    player.PlayClipSteps();
    EXPECT_EQ(host.Records().back(), (HostRecord{HostEvent::StepTimerStart, 100}));
    // Three ticks of 100 ms lead from step 5 to step 8.
    host.AdvanceMs(300);
    EXPECT_EQ(Index(), 8u);

    // A new pace takes effect on the play under way; the paces out of range are clamped.
    player.SetClipStepPace(1000);
    EXPECT_EQ(player.ClipStepPace(), MAX_CLIP_STEP_PACE);
    EXPECT_EQ(host.Records().back(), (HostRecord{HostEvent::StepTimerStart, 1000 / MAX_CLIP_STEP_PACE}));
    host.AdvanceMs(1000 / MAX_CLIP_STEP_PACE);
    EXPECT_EQ(Index(), 9u);
    player.SetClipStepPace(0);
    EXPECT_EQ(player.ClipStepPace(), MIN_CLIP_STEP_PACE);
    // The slowest pace gives a period of a full second: nothing moves at 999 ms, and the next
    // millisecond brings step 10.
    host.AdvanceMs(999);
    EXPECT_EQ(Index(), 9u);
    host.AdvanceMs(1);
    EXPECT_EQ(Index(), 10u);
}

TEST_F(ClipStepPlayTest, NothingToStepThroughPlaysNothing)
{
    player.PlayClipSteps();
    EXPECT_EQ(player.ClipSteps(), nullptr);
    EXPECT_FALSE(player.PlaysClipSteps());
    EXPECT_FALSE(host.StepTimerRunning());
}

struct StopCase {
    std::string name;
    std::function<void(SceneController&)> command;
    bool staysInSteps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name in a failure
// message.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class ClipStepPlayStops : public ClipStepPlayTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ClipStepPlayStops, OnAnyCommand)
{
    StartPlaying();
    // Step 4 lies inside red's walk, with room on both sides, so every command that stays in the
    // steps ends short of step 17. A timer left running would therefore show as a changed index
    // below.
    host.AdvanceMs(4 * DEFAULT_PERIOD_MS);
    GetParam().command(player);
    EXPECT_FALSE(player.PlaysClipSteps());
    EXPECT_FALSE(host.StepTimerRunning());
    EXPECT_EQ(player.ClipSteps() != nullptr, GetParam().staysInSteps);
    // Index() would dereference null once the command has left the step-through.
    if (player.ClipSteps() == nullptr)
        return;
    const std::size_t index = Index();
    host.AdvanceMs(10 * DEFAULT_PERIOD_MS);
    EXPECT_EQ(Index(), index);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, ClipStepPlayStops,
    ::testing::Values(StopCase{"AKey", [](SceneController& c) { c.StopPlayingClipSteps(); }, true},
                      StopCase{"PlayClipStepsAgain", [](SceneController& c) { c.PlayClipSteps(); }, true},
                      StopCase{"StepForward", [](SceneController& c) { c.StepClipForward(); }, true},
                      StopCase{"StepBack", [](SceneController& c) { c.StepClipBack(); }, true},
                      StopCase{"GoToStep", [](SceneController& c) { c.GoToClipStep(2); }, true},
                      StopCase{"NextPhase", [](SceneController& c) { c.StepClipToNextPhase(); }, true},
                      StopCase{"PreviousPhase", [](SceneController& c) { c.StepClipToPreviousPhase(); },
                               true},
                      StopCase{"Escape", [](SceneController& c) { c.LeaveClipSteps(); }, false},
                      StopCase{"Edit", [](SceneController& c) { c.LeaveClipStepsToEdit(); }, false},
                      StopCase{"Play", [](SceneController& c) { c.TogglePlay(); }, false},
                      StopCase{"ResetScene", [](SceneController& c) { c.ResetScene(); }, false},
                      StopCase{"StartClipping", [](SceneController& c) { c.StartClipping(); }, false}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

}  // namespace
}  // namespace clipora::testing
