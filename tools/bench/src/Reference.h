#pragma once

#include <sys/types.h>

namespace bench {

/// The yardstick: a bare SDL loop at 960x640 that draws three full-view blended layers and 150 small sprites. It lives
/// in a process of its own and draws one frame whenever it is asked, so that it can take turns with the game.
class Reference {
public:
    struct Reading {
        double milliseconds;
        double peakMebibytes;
    };

    /// Forks, so it must come before any thread and any window.
    Reference();
    Reference(const Reference&) = delete;
    ~Reference();

    /// Throws `std::runtime_error` when the loop cannot draw.
    Reading drawFrame();

private:
    int m_socket = -1;
    pid_t m_process = -1;
};

}  // namespace bench
