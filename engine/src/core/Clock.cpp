#include "engine/src/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

const Clock* s_installed = nullptr;

template <class SystemClock>
double secondsOn() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

void Clock::install(const Clock* clock) {
    s_installed = clock;
}

double monotonicTime() {
    return s_installed ? s_installed->getMonotonicTime() : secondsOn<std::chrono::steady_clock>();
}

double wallTime() {
    return s_installed ? s_installed->getWallTime() : secondsOn<std::chrono::system_clock>();
}

}  // namespace engine
