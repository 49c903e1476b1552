#pragma once

#include <functional>
#include <string>

#include "geometry/rect.h"

namespace clipora {

// The platform services the scene controller needs, implemented by the view (and by
// a recording host in the tests), so the whole demonstration runs without a window.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    // Periodic timer id 1, 50 ms; restarts it when it runs already.
    virtual void StartAnimationTimer() = 0;
    // Stopping a stopped timer does nothing.
    virtual void StopAnimationTimer() = 0;
    // Renders the scene and shows it before returning, not by queueing a paint.
    virtual void RepaintNow() = 0;
    virtual RECT GetViewRect() const = 0;
    // Calls `resume` once `ms` have passed, without holding the thread meanwhile: the
    // window goes on painting and answering while the controller holds the scene still.
    virtual void PauseMs(int ms, std::function<void()> resume) = 0;
    // Calls `tick` every `ms` until StopStepTimer, replacing the tick and the period of a
    // timer already running: the pace of the step-through's play.
    virtual void StartStepTimer(int ms, std::function<void()> tick) = 0;
    // Stopping a stopped timer does nothing.
    virtual void StopStepTimer() = 0;
    // Tells the user, in one line, why a command did not act (the status bar's message).
    virtual void ReportProblem(const std::string& line) = 0;

    int m_bPlaying = 1;  // the animation flag: nonzero while playing
};

inline constexpr int ANIMATION_TIMER_ID = 1;
inline constexpr int ANIMATION_PERIOD_MS = 50;

}  // namespace clipora
