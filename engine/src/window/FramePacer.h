#pragma once

#include <optional>

namespace engine {

/// Keeps frames to a steady beat of real time, whatever clock the game has been given.
class FramePacer {
public:
    /// Sleeps until the next frame is due.
    void wait(double interval);

    /// Seconds from `now` until the next frame is due. A slightly late frame shortens the next wait, so that the
    /// rate holds; one that is a whole interval late starts a new beat instead of a rush to catch up.
    double planWait(double now, double interval);

private:
    std::optional<double> m_dueTime;
};

}  // namespace engine
