/*
 * Stands in for the window: it writes down the timer, repaint and pause calls and keeps or runs
 * their callbacks. Its clock moves only in AdvanceMs, which fires the step timer; pauses leave the
 * clock alone, whether they end at once or wait for EndHeldPause.
 */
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
        // Runs before PauseMs returns, so a pause that the callback starts is recorded after this
        // one and nested in this call.
        resume();
    }
}

void RecordingSceneHost::StartStepTimer(int ms, std::function<void()> tick)
{
    m_records.push_back({HostEvent::StepTimerStart, ms});
    m_stepTick = std::move(tick);
    m_stepPeriod = ms;
    m_nextTick = m_clock + ms;
}

void RecordingSceneHost::StopStepTimer()
{
    m_records.push_back({HostEvent::StepTimerStop});
    m_stepTick = nullptr;
}

void RecordingSceneHost::AdvanceMs(int ms)
{
    const long long until = m_clock + ms;
    // A tick may stop the timer or start it anew with another period.
    while (m_stepTick && m_nextTick <= until) {
        m_clock = m_nextTick;
        // Moved on before the tick, so that a restart inside the tick has the last word on the
        // next time. With a period of 40 started at 0, AdvanceMs(100) ticks at 40 and 80 and
        // leaves the clock at 100.
        m_nextTick += m_stepPeriod;
        // A copy, because the tick may replace or clear m_stepTick while it is still running.
        const std::function<void()> tick = m_stepTick;
        tick();
    }
    m_clock = until;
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
