#pragma once

#include <atomic>

namespace engine {

/// The two kinds of time, both in seconds. The system's clocks serve until another is installed. Any thread may read
/// the time; the main thread installs a clock and moves a manual one.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since an arbitrary moment; never jumps.
    virtual double getMonotonicTime() const = 0;
    /// Since 1970.
    virtual double getWallTime() const = 0;

    /// Borrows `clock`; null goes back to the system's.
    static void install(const Clock* clock);
};

double monotonicTime();
double wallTime();

/// A clock that moves only when told to, for tests and scripted runs.
class ManualClock : public Clock {
public:
    explicit ManualClock(double wallTime) : m_wallStart(wallTime) {}

    double getMonotonicTime() const override { return m_elapsed; }
    double getWallTime() const override { return m_wallStart + m_elapsed; }

    void advance(double seconds) { m_elapsed = m_elapsed + seconds; }
    void setWallTime(double wallTime) { m_wallStart = wallTime - m_elapsed; }

private:
    std::atomic<double> m_wallStart;
    std::atomic<double> m_elapsed = 0;
};

}  // namespace engine
