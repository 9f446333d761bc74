/*
 * Answers both times from the installed clock, or from the system's steady and wall clocks when
 * there is none.
 */
#include "engine/src/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<const Clock*> s_installed = nullptr;

template <class SystemClock>
double secondsOn() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

void Clock::install(const Clock* clock) {
    s_installed = clock;
}

double monotonicTime() {
    // Read once into a local, so that an install of null between the test and the call cannot
    // matter.
    const Clock* clock = s_installed;
    return clock ? clock->getMonotonicTime() : secondsOn<std::chrono::steady_clock>();
}

double wallTime() {
    const Clock* clock = s_installed;
    return clock ? clock->getWallTime() : secondsOn<std::chrono::system_clock>();
}

}  // namespace engine
