#include "control/recording_scene_host.h"

#include <algorithm>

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

void RecordingSceneHost::PauseMs(int ms) { m_records.push_back({HostEvent::Pause, ms}); }

int RecordingSceneHost::CountOf(HostEvent event) const
{
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(),
                                          [event](const HostRecord& r) { return r.event == event; }));
}

}  // namespace clipora
