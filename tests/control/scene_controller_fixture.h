#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "control/recording_scene_host.h"
#include "control/scene.h"
#include "control/scene_controller.h"
#include "scene/random_sequence.h"

namespace clipora::testing {

// A controller on a recording host, with the timer running as after the view's
// creation; each test starts with the controller's scene empty.
class SceneControllerTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t SEED = 20240611;

    void SetUp() override
    {
        SeedRandom(SEED);
        host.StartAnimationTimer();
        host.ClearRecords();
    }
    // The Reset Scene command as the view carries it out.
    void ResetSceneCommand()
    {
        controller.ResetScene();
        host.RepaintNow();
    }
    void EnterTwoPolygons(int playing)
    {
        controller.ResetScene();
        host.m_bPlaying = playing;
        host.ClearRecords();
    }
    void EnterClipped(int playing)
    {
        EnterTwoPolygons(playing);
        controller.StartClipping();
        host.ClearRecords();
    }
    // A tick arrives only while the timer runs.
    void DeliverTick()
    {
        ASSERT_TRUE(host.TimerRunning());
        controller.Tick(ANIMATION_TIMER_ID);
    }

    // The controller's scene; its polygons can be changed through it, the scene not.
    const Scene& TheScene() const { return controller.GetScene(); }

    RecordingSceneHost host;
    SceneController controller{host};
};

}  // namespace clipora::testing
