/*
 * Puts a controller into a chosen starting scene, gives it one command and compares the outcome
 * with a table row: the kind of scene, the playing flag, the ordered host calls and the motion of
 * the polygons. The fixture clears the host's records once the starting scene is ready, so the
 * compared events come from the command alone. Poses copied before the command are matched entry
 * by entry with those after it. Weak references taken at the same moment show whether a rebuilt
 * scene let go of its old polygons.
 */
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "scene_controller_fixture.h"

namespace clipora::testing {
namespace {

enum class SceneKind { Empty, TwoPolygons, Clipped };
// Tick carries the animation timer's id and OtherTimerTick a different one, so the table can show
// that a foreign timer steps nothing.
enum class Command { Play, ResetScene, StartClipping, NextScene, Tick, OtherTimerTick };
// Selects how the poses are judged. None demands unchanged poses, OneStep demands that each old
// pose advanced once by its own velocities, and NewScene demands that the old polygons are gone
// and compares no poses.
enum class Motion { None, OneStep, NewScene };

using E = HostEvent;

struct CommandCase {
    // Becomes part of the GoogleTest test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    SceneKind from;
    int playing;
    Command command;
    SceneKind to;
    int playingAfter;
    // Compared in order and in full: an extra, absent or swapped host call fails the row. An empty
    // list means the command must not reach the host in a way it records.
    std::vector<HostEvent> events;
    Motion motion;
};

// GoogleTest finds this overload by the argument's type and prints the row's name on failure in
// place of the raw bytes of the struct.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

// The numbers are copies, so they keep their old values when the controller steps the live
// polygon. The pointer serves only as an identity and owns nothing; after a scene is replaced it
// may dangle and must not be followed.
struct Pose {
    const Polygon_2D* polygon;
    double angle;
    Vector_2D position;
    double angularVelocity;
    Vector_2D velocity;
};

// Keeps the drawing order and its repeats: a polygon drawn twice gives two entries, which lets the
// test compare by index.
std::vector<Pose> Poses(const Scene& scene)
{
    std::vector<Pose> poses;
    for (const auto& p : DrawingOrder(scene))
        poses.push_back({p.get(), p->m_angle, p->m_position, p->m_angularVelocity, p->m_velocity});
    return poses;
}

// Classifies the scene and also checks that its contents fit the stage. The checks are EXPECT
// because the ASSERT macros can't be used in a function that returns a value.
SceneKind KindOfScene(const Scene& scene)
{
    if (scene.Empty())
        return SceneKind::Empty;
    if (scene.Stage() == SceneStage::Inputs) {
        EXPECT_EQ(scene.inputs[0]->m_name, "RED_INIT");
        EXPECT_EQ(scene.inputs[1]->m_name, "BLUE_INIT");
        EXPECT_FALSE(scene.outcome);
        return SceneKind::TwoPolygons;
    }
    EXPECT_EQ(scene.Stage(), SceneStage::Clipped);
    // The result is drawn again over the drifting outlines.
    const std::vector<std::shared_ptr<const Polygon_2D>> drawn = DrawingOrder(scene);
    // Positions 2 to 5 hold result, magenta, cyan and result again, so the second listing must be
    // the same object and not a copy. Positions 0 and 1 are left to the motion check, which
    // compares them with the earlier listing.
    EXPECT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[2], drawn[5]);
    EXPECT_EQ(drawn[2], scene.outcome->result);
    EXPECT_EQ(drawn[3], scene.outcome->magenta);
    EXPECT_EQ(drawn[4], scene.outcome->cyan);
    return SceneKind::Clipped;
}

// Keeps only the kind of each call and drops details such as the length of a pause, which the
// table doesn't state.
std::vector<HostEvent> EventsOf(const RecordingSceneHost& host)
{
    std::vector<HostEvent> events;
    for (const HostRecord& r : host.Records())
        events.push_back(r.event);
    return events;
}

class SceneCommandTable : public SceneControllerTest, public ::testing::WithParamInterface<CommandCase> {
protected:
    void Enter(SceneKind kind, int playing)
    {
        if (kind == SceneKind::TwoPolygons)
            EnterTwoPolygons(playing);
        if (kind == SceneKind::Clipped)
            EnterClipped(playing);
        // Needed for an empty scene, where neither helper above has run and the flag would
        // otherwise keep its initial value. For the other kinds it repeats the value passed to the
        // helper.
        host.m_bPlaying = playing;
    }
    void Run(Command command)
    {
        switch (command) {
        case Command::Play:
            controller.TogglePlay();
            break;
        case Command::ResetScene:
            // Goes through the fixture's version, which adds the repaint. That is why every reset
            // row expects a Repaint although ResetScene itself records nothing.
            ResetSceneCommand();
            break;
        case Command::StartClipping:
            controller.StartClipping();
            break;
        case Command::NextScene:
            controller.NextScene();
            break;
        case Command::Tick:
            // Called directly, since DeliverTick insists on a running timer and a scene clipped
            // while stopped has none. The rows with the flag at 0 can then show that the
            // controller itself turns the tick away.
            controller.Tick(ANIMATION_TIMER_ID);
            break;
        case Command::OtherTimerTick:
            controller.Tick(ANIMATION_TIMER_ID + 1);
            break;
        }
    }
};

TEST_P(SceneCommandTable, LeavesStateFlagHostCallsAndMotionAsTabled)
{
    const CommandCase& c = GetParam();
    Enter(c.from, c.playing);
    const std::vector<Pose> before = Poses(TheScene());
    // Weak references don't keep the polygons alive. The shared pointers in the temporary drawing
    // list die with the loop below, so after the command only owners elsewhere can hold an old
    // polygon.
    std::vector<std::weak_ptr<const Polygon_2D>> released;
    for (const auto& polygon : DrawingOrder(TheScene()))
        released.push_back(polygon);

    Run(c.command);

    EXPECT_EQ(KindOfScene(TheScene()), c.to);
    EXPECT_EQ(host.m_bPlaying, c.playingAfter);
    EXPECT_EQ(EventsOf(host), c.events);

    const std::vector<Pose> after = Poses(TheScene());
    // Returns early because the old poses say nothing about the new polygons and their pointers
    // may dangle. From an empty scene there is nothing to expire, and the change of kind alone
    // shows the build.
    if (c.motion == Motion::NewScene) {
        for (const auto& old : released)
            EXPECT_TRUE(old.expired());
        return;
    }
    // A clipping only appends; what was there stays in place.
    ASSERT_GE(after.size(), before.size());
    // Counts how often each polygon was listed before the command. In a clipped scene the result
    // counts 2, at positions 2 and 5, and the others are expected once.
    std::map<const Polygon_2D*, int> listings;
    for (const Pose& p : before)
        ++listings[p.polygon];
    // Runs over the old entries only, so polygons added by a clipping are not checked for motion.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Pose& b = before[i];
        const Pose& a = after[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(a.polygon, b.polygon);
        // A polygon listed twice stands still, so each listing may be checked alone.
        if (listings[b.polygon] > 1) {
            EXPECT_EQ(b.angularVelocity, 0.0);
            EXPECT_EQ(b.velocity.m_x, 0.0);
            EXPECT_EQ(b.velocity.m_y, 0.0);
        }
        // The expected pose uses the velocities from before the command. An angle of 10 with an
        // angular velocity of 2 must read 12 after OneStep and 10 after None. Equality is exact,
        // so the controller has to make the same single addition.
        const bool steps = c.motion == Motion::OneStep;
        EXPECT_EQ(a.angle, steps ? b.angle + b.angularVelocity : b.angle);
        EXPECT_EQ(a.position.m_x, steps ? b.position.m_x + b.velocity.m_x : b.position.m_x);
        EXPECT_EQ(a.position.m_y, steps ? b.position.m_y + b.velocity.m_y : b.position.m_y);
    }
}

using K = SceneKind;
using C = Command;
using M = Motion;

// Rows are grouped by starting scene. Play builds a scene when there is none and leaves the flag
// at 1; otherwise it flips the flag, and only switching on starts the timer. With polygons
// present, NextScene steps only while stopped and Tick only while playing. StartClipping stops the
// timer, restarts it only if playing, then repaints; on an empty or already clipped scene it does
// nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryStateAndCommand, SceneCommandTable,
    ::testing::Values(
        CommandCase{"EmptyPlayBuildsSceneAndKeepsPlaying",
                    K::Empty,
                    1,
                    C::Play,
                    K::TwoPolygons,
                    1,
                    {E::Repaint, E::TimerStart},
                    M::NewScene},
        CommandCase{"EmptyResetBuildsScene",
                    K::Empty,
                    1,
                    C::ResetScene,
                    K::TwoPolygons,
                    1,
                    {E::Repaint},
                    M::NewScene},
        CommandCase{"EmptyStartClippingIsIgnored", K::Empty, 1, C::StartClipping, K::Empty, 1, {}, M::None},
        CommandCase{
            "EmptyNextSceneWhilePlayingDoesNothing", K::Empty, 1, C::NextScene, K::Empty, 1, {}, M::None},
        CommandCase{"EmptyTickRepaintsBareView", K::Empty, 1, C::Tick, K::Empty, 1, {E::Repaint}, M::None},

        CommandCase{"TwoPolygonsPlayStops", K::TwoPolygons, 1, C::Play, K::TwoPolygons, 0, {}, M::None},
        CommandCase{"TwoPolygonsPlayResumesAndStartsTimer",
                    K::TwoPolygons,
                    0,
                    C::Play,
                    K::TwoPolygons,
                    1,
                    {E::TimerStart},
                    M::None},
        CommandCase{"TwoPolygonsResetWhilePlaying",
                    K::TwoPolygons,
                    1,
                    C::ResetScene,
                    K::TwoPolygons,
                    1,
                    {E::Repaint},
                    M::NewScene},
        CommandCase{"TwoPolygonsResetWhileStopped",
                    K::TwoPolygons,
                    0,
                    C::ResetScene,
                    K::TwoPolygons,
                    0,
                    {E::Repaint},
                    M::NewScene},
        CommandCase{"TwoPolygonsStartClippingWhilePlaying",
                    K::TwoPolygons,
                    1,
                    C::StartClipping,
                    K::Clipped,
                    1,
                    {E::TimerStop, E::TimerStart, E::Repaint},
                    M::None},
        CommandCase{"TwoPolygonsStartClippingWhileStopped",
                    K::TwoPolygons,
                    0,
                    C::StartClipping,
                    K::Clipped,
                    0,
                    {E::TimerStop, E::Repaint},
                    M::None},
        CommandCase{"TwoPolygonsNextSceneWhileStoppedTurns",
                    K::TwoPolygons,
                    0,
                    C::NextScene,
                    K::TwoPolygons,
                    0,
                    {E::Repaint},
                    M::OneStep},
        CommandCase{"TwoPolygonsNextSceneWhilePlayingDoesNothing",
                    K::TwoPolygons,
                    1,
                    C::NextScene,
                    K::TwoPolygons,
                    1,
                    {},
                    M::None},
        CommandCase{"TwoPolygonsTickWhilePlayingTurns",
                    K::TwoPolygons,
                    1,
                    C::Tick,
                    K::TwoPolygons,
                    1,
                    {E::Repaint},
                    M::OneStep},
        CommandCase{"TwoPolygonsTickWhileStoppedIsIgnored",
                    K::TwoPolygons,
                    0,
                    C::Tick,
                    K::TwoPolygons,
                    0,
                    {},
                    M::None},
        CommandCase{"TwoPolygonsOtherTimerIsIgnored",
                    K::TwoPolygons,
                    1,
                    C::OtherTimerTick,
                    K::TwoPolygons,
                    1,
                    {},
                    M::None},

        CommandCase{"ClippedPlayStops", K::Clipped, 1, C::Play, K::Clipped, 0, {}, M::None},
        CommandCase{"ClippedPlayResumesAndStartsTimer",
                    K::Clipped,
                    0,
                    C::Play,
                    K::Clipped,
                    1,
                    {E::TimerStart},
                    M::None},
        CommandCase{"ClippedResetForgetsPieces",
                    K::Clipped,
                    1,
                    C::ResetScene,
                    K::TwoPolygons,
                    1,
                    {E::Repaint},
                    M::NewScene},
        CommandCase{
            "ClippedStartClippingIsIgnored", K::Clipped, 1, C::StartClipping, K::Clipped, 1, {}, M::None},
        CommandCase{"ClippedNextSceneWhileStoppedDrifts",
                    K::Clipped,
                    0,
                    C::NextScene,
                    K::Clipped,
                    0,
                    {E::Repaint},
                    M::OneStep},
        CommandCase{"ClippedNextSceneWhilePlayingDoesNothing",
                    K::Clipped,
                    1,
                    C::NextScene,
                    K::Clipped,
                    1,
                    {},
                    M::None},
        CommandCase{
            "ClippedTickWhilePlayingDrifts", K::Clipped, 1, C::Tick, K::Clipped, 1, {E::Repaint}, M::OneStep},
        CommandCase{"ClippedTickWhileStoppedIsIgnored", K::Clipped, 0, C::Tick, K::Clipped, 0, {}, M::None},
        CommandCase{
            "ClippedOtherTimerIsIgnored", K::Clipped, 1, C::OtherTimerTick, K::Clipped, 1, {}, M::None}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

}  // namespace
}  // namespace clipora::testing
