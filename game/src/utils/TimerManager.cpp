#include "game/src/utils/TimerManager.h"

#include "game/src/utils/Timer.h"

namespace plumeo {

void TimerManager::addTimer(Timer* timer) {
    m_timers.push_back(timer);
}

void TimerManager::checkTimer() {
    // By index: a callback may add or destroy timers.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer* timer = m_timers[i];
        if (timer->isTimerStarted() && timer->getTimeLeft() <= 0) timer->activated();
    }
}

}  // namespace plumeo
