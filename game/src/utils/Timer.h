#pragma once

#include <functional>

namespace plumeo {

/// A wall-clock countdown. It keeps running while the game is closed. `TimerManager` is what makes it fire.
class Timer {
public:
    /// What `resume` takes for "no countdown was running".
    static constexpr double kNotRunning = -1;

    /// Stopped at first. `duration` is in seconds; `callback` may be empty.
    explicit Timer(double duration, std::function<void()> callback = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    /// Leaves the timer manager.
    virtual ~Timer();

    void beginTimer();
    /// Picks up a countdown that began at `beginTime`; fires at once if it is already due.
    void resume(double beginTime);
    void stop() { m_isStarted = false; }
    /// Stops, then runs the callback.
    void activated();

    bool isTimerStarted() const { return m_isStarted; }
    /// Seconds since 1970.
    double getBeginTimer() const { return m_beginTime; }
    /// Seconds; zero or less once due. A stopped timer counts from its last beginning.
    double getTimeLeft() const;

private:
    bool m_isStarted = false;
    double m_duration;
    double m_beginTime = 0;
    std::function<void()> m_callback;
};

}  // namespace plumeo
