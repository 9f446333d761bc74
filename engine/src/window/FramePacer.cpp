/*
 * Sleeps off the rest of each frame's interval.
 */
#include "engine/src/window/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

void FramePacer::wait(double interval) {
    using Seconds = std::chrono::duration<double>;
    const Seconds now = std::chrono::steady_clock::now().time_since_epoch();
    std::this_thread::sleep_for(Seconds(planWait(now.count(), interval)));
}

double FramePacer::planWait(double now, double interval) {
    m_dueTime = m_dueTime.value_or(now) + interval;
    // With interval 0.1 and due time 0.2, `now` at 0.13 waits 0.07, while 0.35 moves the due time
    // to 0.35 and waits nothing.
    if (now - *m_dueTime > interval) m_dueTime = now;
    return std::max(*m_dueTime - now, 0.0);
}

}  // namespace engine
