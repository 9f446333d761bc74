#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Silences stderr while it lives. System libraries complain there at length about each device they fail to find,
/// which would bury the one line that tells the player what is wrong.
class MutedStderr {
public:
    MutedStderr() : m_saved(::dup(STDERR_FILENO)) {
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0) ::dup2(sink, STDERR_FILENO);
        ::close(sink);
    }
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr() {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }

private:
    int m_saved;
};

}  // namespace engine
