#pragma once

#include <vector>

#include "control/scene_host.h"
#include "geometry/rect.h"

namespace clipora {

enum class HostEvent { TimerStart, TimerStop, Repaint, Pause };

struct HostRecord {
    HostEvent event;
    int ms = 0;  // the length of a pause; 0 for the other events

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

    void SetViewRect(RECT rect) { m_viewRect = rect; }
    // Held pauses wait for EndHeldPause, so a test can act while one lasts.
    void HoldPauses(bool hold) { m_holdPauses = hold; }
    bool PauseHeld() const { return static_cast<bool>(m_heldResume); }
    // Ends the pause being held; false when none is.
    bool EndHeldPause();
    bool TimerRunning() const { return m_timerRunning; }

    const std::vector<HostRecord>& Records() const { return m_records; }
    int CountOf(HostEvent event) const;
    // Forgets the records, not the timer state; long runs call this to stay small.
    void ClearRecords() { m_records.clear(); }

private:
    RECT m_viewRect{0, 0, 1280, 1024};
    bool m_timerRunning = false;
    std::vector<HostRecord> m_records;
    bool m_holdPauses = false;
    std::function<void()> m_heldResume;
};

}  // namespace clipora
