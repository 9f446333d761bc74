/*
 * Counts down by the wall clock from a stored beginning, and leaves the manager's list on
 * destruction.
 */
#include "game/src/utils/Timer.h"

#include "engine/src/core/Clock.h"
#include "game/src/utils/TimerManager.h"

namespace plumeo {

Timer::Timer(double duration, std::function<void()> callback) : m_duration(duration), m_callback(std::move(callback)) {}

Timer::~Timer() {
    // Erasing a pointer that is not in the list changes nothing, so a timer need not have been
    // added.
    std::erase(TimerManager::getInstance()->m_timers, this);
}

void Timer::beginTimer() {
    m_beginTime = engine::wallTime();
    m_isStarted = true;
}

void Timer::resume(double beginTime) {
    if (beginTime == kNotRunning) return;
    m_beginTime = beginTime;
    m_isStarted = true;
    if (getTimeLeft() <= 0) activated();
}

void Timer::activated() {
    // Cleared before the callback runs, so that a callback may begin the timer again without that
    // being undone.
    m_isStarted = false;
    // A copy, since the callback may destroy the timer's owner.
    if (const auto callback = m_callback) callback();
}

double Timer::getTimeLeft() const {
    return m_duration - (engine::wallTime() - m_beginTime);
}

}  // namespace plumeo
