#pragma once

#include <sys/resource.h>

#include <chrono>

namespace bench {

/// Real time, whatever clock the game has been given.
inline double readMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The most that this process has held in memory so far.
inline double readPeakMebibytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace bench
