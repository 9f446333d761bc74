#pragma once

#include <vector>

#include "game/src/utils/Singleton.h"

namespace plumeo {

class Timer;

/// Fires the timers that are due, once a frame.
class TimerManager : public Singleton<TimerManager> {
public:
    /// Borrows the timer until it is destroyed.
    void addTimer(Timer* timer);
    void checkTimer();

private:
    friend class Timer;

    std::vector<Timer*> m_timers;
};

}  // namespace plumeo
