#include "control/recording_scene_host.h"

#include <algorithm>
#include <utility>

namespace clipora {

void RecordingSceneHost::StartAnimationTimer()
{
    m_timerRunning = true;
    m_records.push_back({HostEvent::TimerStart});
}

void RecordingSceneHost::StopAnimationTimer()
{
    m_timerRunning = false;
    m_records.push_back({HostEvent::TimerStop});
}

void RecordingSceneHost::RepaintNow() { m_records.push_back({HostEvent::Repaint}); }

void RecordingSceneHost::PauseMs(int ms, std::function<void()> resume)
{
    m_records.push_back({HostEvent::Pause, ms});
    if (m_holdPauses) {
        m_heldResume = std::move(resume);
    } else {
        resume();
    }
}

bool RecordingSceneHost::EndHeldPause()
{
    if (!m_heldResume)
        return false;
    // Moved out first: the resumed controller may start the next pause at once.
    const std::function<void()> resume = std::move(m_heldResume);
    m_heldResume = nullptr;
    resume();
    return true;
}

int RecordingSceneHost::CountOf(HostEvent event) const
{
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(),
                                          [event](const HostRecord& r) { return r.event == event; }));
}

}  // namespace clipora
