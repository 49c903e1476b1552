#include <string>
#include <vector>

#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

using E = HostEvent;

constexpr double DRIFT_STEP = 100.0 / 30.0;

const std::vector<HostRecord> PAUSE_SEQUENCE{{E::TimerStop}, {E::Pause, 500}, {E::Repaint}, {E::Pause, 500},
                                             {E::Repaint},   {E::Pause, 500}, {E::Repaint}, {E::Pause, 500},
                                             {E::Repaint},   {E::Pause, 500}};

std::vector<HostRecord> Then(std::vector<HostRecord> records, const std::vector<HostRecord>& more)
{
    records.insert(records.end(), more.begin(), more.end());
    return records;
}

bool Near(const Vector_2D& a, const Vector_2D& b) { return Distance(a, b) < TOLERANCE_2D; }

class DriftCycle : public SceneControllerTest {
protected:
    // Runs one step the way the flag allows and returns what the host saw.
    std::vector<HostRecord> Step()
    {
        host.ClearRecords();
        if (host.m_bPlaying != 0)
            DeliverTick();
        else
            controller.NextScene();
        return host.Records();
    }

    // Stopped, a clipped scene whose reunion pause a waiting Next Scene has started and
    // holds until the test ends each part.
    void HoldAReunionPauseFromAWaitingCommand()
    {
        EnterClipped(0);
        for (int step = 1; step <= 60; ++step)
            Step();
        host.HoldPauses(true);
        controller.Run([&] { controller.NextScene(); });
    }
};

TEST_F(DriftCycle, OutThirtyStepsBackThirtyAndPausesOnlyAtReunion)
{
    EnterClipped(1);
    Polygon_2D& magenta = *TheScene().outcome->magenta;
    Polygon_2D& cyan = *TheScene().outcome->cyan;
    ASSERT_EQ(magenta.m_velocity.m_x, -DRIFT_STEP);
    ASSERT_EQ(magenta.m_velocity.m_y, DRIFT_STEP);

    for (int step = 1; step <= 30; ++step) {
        EXPECT_EQ(Step(), std::vector<HostRecord>{{E::Repaint}}) << "out step " << step;
        EXPECT_EQ(cyan.m_position.m_x, -magenta.m_position.m_x);
        EXPECT_EQ(cyan.m_position.m_y, -magenta.m_position.m_y);
    }
    EXPECT_TRUE(Near(magenta.m_position, DRIFT_MAGENTA));

    // The far point turns the pieces without a pause.
    EXPECT_EQ(Step(), std::vector<HostRecord>{{E::Repaint}});
    EXPECT_EQ(TheScene().outcome->turnPoint.m_x, 0.0);
    EXPECT_EQ(TheScene().outcome->turnPoint.m_y, 0.0);
    EXPECT_EQ(magenta.m_velocity.m_x, DRIFT_STEP);
    EXPECT_EQ(cyan.m_velocity.m_x, -DRIFT_STEP);
    EXPECT_TRUE(Near(magenta.m_position, DRIFT_MAGENTA + Vector_2D(DRIFT_STEP, -DRIFT_STEP)));

    for (int step = 32; step <= 60; ++step)
        EXPECT_EQ(Step(), std::vector<HostRecord>{{E::Repaint}}) << "back step " << step;
    EXPECT_TRUE(Near(magenta.m_position, Vector_2D(0.0, 0.0)));
    EXPECT_TRUE(Near(cyan.m_position, Vector_2D(0.0, 0.0)));

    // The reunion holds still, then sends the pieces out again.
    EXPECT_EQ(Step(), Then(PAUSE_SEQUENCE, {{E::TimerStart}, {E::Repaint}}));
    EXPECT_TRUE(host.TimerRunning());
    EXPECT_EQ(TheScene().outcome->turnPoint.m_x, DRIFT_MAGENTA.m_x);
    EXPECT_EQ(TheScene().outcome->turnPoint.m_y, DRIFT_MAGENTA.m_y);
    EXPECT_EQ(magenta.m_velocity.m_x, -DRIFT_STEP);
    EXPECT_EQ(magenta.m_velocity.m_y, DRIFT_STEP);
    EXPECT_EQ(cyan.m_velocity.m_x, DRIFT_STEP);
    EXPECT_TRUE(Near(magenta.m_position, Vector_2D(-DRIFT_STEP, DRIFT_STEP)));
}

TEST_F(DriftCycle, EveryReversalAndPauseFallsOnItsStepOverManyCycles)
{
    EnterClipped(1);
    std::vector<int> reversals;
    std::vector<int> pauses;
    double lastVelocityX = TheScene().outcome->magenta->m_velocity.m_x;
    for (int step = 1; step <= 600; ++step) {
        const std::vector<HostRecord> records = Step();
        if (records.size() > 1)
            pauses.push_back(step);
        if (TheScene().outcome->magenta->m_velocity.m_x != lastVelocityX)
            reversals.push_back(step);
        lastVelocityX = TheScene().outcome->magenta->m_velocity.m_x;
    }
    std::vector<int> expectedReversals;
    std::vector<int> expectedPauses;
    for (int step = 31; step <= 600; step += 30) {
        expectedReversals.push_back(step);
        if (step % 60 == 1)
            expectedPauses.push_back(step);
    }
    EXPECT_EQ(reversals, expectedReversals);
    EXPECT_EQ(pauses, expectedPauses);
}

TEST_F(DriftCycle, PauseReachedThroughNextSceneLeavesTimerStopped)
{
    EnterClipped(0);
    ASSERT_FALSE(host.TimerRunning());
    for (int step = 1; step <= 60; ++step)
        Step();
    EXPECT_EQ(Step(), Then(PAUSE_SEQUENCE, {{E::Repaint}}));
    EXPECT_FALSE(host.TimerRunning());
    EXPECT_EQ(TheScene().outcome->turnPoint.m_x, DRIFT_MAGENTA.m_x);
}

// The pause holds the scene, not the host: it waits for the host to end each pause, and
// commands given meanwhile run after the step, in the order given.
TEST_F(DriftCycle, CommandsGivenDuringThePauseRunAfterItInOrder)
{
    EnterClipped(1);
    for (int step = 1; step <= 60; ++step)
        Step();
    host.HoldPauses(true);
    host.ClearRecords();
    DeliverTick();
    ASSERT_TRUE(controller.Pausing());
    ASSERT_TRUE(host.PauseHeld());
    const Vector_2D reunited = TheScene().outcome->magenta->m_position;

    std::vector<std::string> ran;
    controller.Run([&] {
        ran.push_back("play");
        controller.TogglePlay();
    });
    controller.Run([&] {
        ran.push_back("reset");
        ResetSceneCommand();
    });
    controller.Tick(ANIMATION_TIMER_ID);  // a stray tick steps nothing
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(host.m_bPlaying, 1);
    EXPECT_EQ(TheScene().Stage(), SceneStage::Clipped);

    for (int pause = 1; pause < 5; ++pause) {
        ASSERT_TRUE(host.EndHeldPause()) << "pause " << pause;
        EXPECT_TRUE(ran.empty());
        EXPECT_TRUE(Near(TheScene().outcome->magenta->m_position, reunited));
    }
    ASSERT_TRUE(host.EndHeldPause());
    EXPECT_FALSE(controller.Pausing());
    EXPECT_EQ(ran, (std::vector<std::string>{"play", "reset"}));
    EXPECT_EQ(host.m_bPlaying, 0);
    EXPECT_EQ(TheScene().Stage(), SceneStage::Inputs);
    // The same stops, pauses and repaints as an unheld pause, then the two commands.
    EXPECT_EQ(host.Records(), Then(PAUSE_SEQUENCE, {{E::TimerStart}, {E::Repaint}, {E::Repaint}}));
}

// Next Scene at a reunion starts a pause of its own; what came after it waits again.
TEST_F(DriftCycle, WaitingCommandThatReachesAReunionHoldsTheOnesBehindIt)
{
    HoldAReunionPauseFromAWaitingCommand();
    ASSERT_TRUE(controller.Pausing());
    bool reset = false;
    controller.Run([&] {
        reset = true;
        ResetSceneCommand();
    });
    int pauses = 0;
    while (host.EndHeldPause())
        ++pauses;
    EXPECT_EQ(pauses, 5);
    EXPECT_TRUE(reset);
    EXPECT_FALSE(TheScene().outcome);
}

// Input waiting with the commands gives its edit as it is handled: the edit keeps that turn.
TEST_F(DriftCycle, ACommandGivenByAWaitingOneRunsInItsTurn)
{
    HoldAReunionPauseFromAWaitingCommand();
    ASSERT_TRUE(controller.Pausing());
    std::vector<std::string> ran;
    controller.Run([&] {
        ran.push_back("input");
        controller.Run([&] { ran.push_back("its edit"); });
    });
    controller.Run([&] { ran.push_back("next"); });
    EXPECT_TRUE(ran.empty());
    while (host.EndHeldPause()) {
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"input", "its edit", "next"}));
}

TEST_F(DriftCycle, SceneBuiltAfterClippingRunsNoTurnTest)
{
    EnterClipped(0);
    for (int step = 1; step <= 60; ++step)
        Step();
    ResetSceneCommand();
    ASSERT_FALSE(TheScene().outcome);
    // Step 61 of the forgotten cycle would have paused here.
    EXPECT_EQ(Step(), std::vector<HostRecord>{{E::Repaint}});
}

// The fault: Play set the flag but left a stopped timer stopped, so after Start
// Clipping or a pause run while stopped, Play showed its check mark and nothing moved.
TEST_F(DriftCycle, PlayAfterStoppedClippingNoLongerLeavesAnimationFrozen)
{
    EnterClipped(0);
    ASSERT_FALSE(host.TimerRunning());
    controller.TogglePlay();
    ASSERT_EQ(host.m_bPlaying, 1);
    ASSERT_TRUE(host.TimerRunning());
    const Vector_2D before = TheScene().outcome->magenta->m_position;
    DeliverTick();
    EXPECT_FALSE(Near(TheScene().outcome->magenta->m_position, before));
}

TEST_F(DriftCycle, PlayAfterStoppedPauseNoLongerLeavesAnimationFrozen)
{
    EnterClipped(0);
    for (int step = 1; step <= 61; ++step)
        Step();
    ASSERT_FALSE(host.TimerRunning());
    controller.TogglePlay();
    EXPECT_TRUE(host.TimerRunning());
    for (int step = 62; step <= 90; ++step)
        Step();
    EXPECT_TRUE(Near(TheScene().outcome->magenta->m_position, DRIFT_MAGENTA));
}

}  // namespace
}  // namespace clipora::testing
