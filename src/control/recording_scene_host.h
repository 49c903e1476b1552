#pragma once

#include <string>
#include <vector>

#include "control/scene_host.h"
#include "geometry/rect.h"

namespace clipora {

enum class HostEvent { TimerStart, TimerStop, Repaint, Pause, StepTimerStart, StepTimerStop };

struct HostRecord {
    HostEvent event;
    int ms = 0;  // the length of a pause or the step timer's period; 0 for the other events

    friend bool operator==(const HostRecord&, const HostRecord&) = default;
};

// A SceneHost without a window: it notes every service call in order, keeps track of
// whether the timer runs, and ends a pause at once (or, when told to hold pauses, when
// the test says), so a test can drive the controller step by step. The timer starts
// stopped, as before a view is created.
class RecordingSceneHost : public SceneHost {
public:
    void StartAnimationTimer() override;
    void StopAnimationTimer() override;
    void RepaintNow() override;
    RECT GetViewRect() const override { return m_viewRect; }
    void PauseMs(int ms, std::function<void()> resume) override;
    void StartStepTimer(int ms, std::function<void()> tick) override;
    void StopStepTimer() override;
    void ReportProblem(const std::string& line) override { m_problems.push_back(line); }

    void SetViewRect(RECT rect) { m_viewRect = rect; }
    // Held pauses wait for EndHeldPause, so a test can act while one lasts.
    void HoldPauses(bool hold) { m_holdPauses = hold; }
    bool PauseHeld() const { return static_cast<bool>(m_heldResume); }
    // Ends the pause being held; false when none is.
    bool EndHeldPause();
    bool TimerRunning() const { return m_timerRunning; }
    bool StepTimerRunning() const { return static_cast<bool>(m_stepTick); }
    // The step timer's clock: moves it on by `ms`, ticking as often as the period fits,
    // so a test plays without waiting.
    void AdvanceMs(int ms);

    const std::vector<HostRecord>& Records() const { return m_records; }
    const std::vector<std::string>& Problems() const { return m_problems; }
    int CountOf(HostEvent event) const;
    // Forgets the records, not the timer state; long runs call this to stay small.
    void ClearRecords() { m_records.clear(); }

private:
    RECT m_viewRect{0, 0, 1280, 1024};
    bool m_timerRunning = false;
    std::vector<HostRecord> m_records;
    bool m_holdPauses = false;
    std::function<void()> m_heldResume;
    std::function<void()> m_stepTick;
    int m_stepPeriod = 0;
    long long m_clock = 0;
    long long m_nextTick = 0;
    std::vector<std::string> m_problems;
};

}  // namespace clipora
