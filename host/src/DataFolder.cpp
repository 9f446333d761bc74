/*
 * Finds or creates the data folder and holds a lock on a file in it from construction to
 * destruction, so that two copies of the game cannot share it.
 */
#include "host/src/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace host {
namespace {

fs::path getUserFolder() {
    // Only an absolute path counts: "/srv/data" gives "/srv/data/plumeo", while a relative one
    // falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "plumeo";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/plumeo";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : m_path(fs::absolute(path.empty() ? getUserFolder() : path)) {
    std::error_code error;
    fs::create_directories(m_path, error);
    if (!error && ::access(m_path.c_str(), W_OK) == 0) {
        m_lockFile = ::open((m_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    // Still -1 if an earlier step failed. `error` then holds the failure to create the folder;
    // otherwise errno tells why the access check or the open failed.
    if (m_lockFile < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot write in the data folder " + m_path.string());
    }
    // Any other failure is a file system without locks, which is no reason not to play.
    if (::flock(m_lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(m_lockFile);
        // A constructor that throws gets no destructor call, hence the close just before.
        throw std::runtime_error("another copy of the game is using the data folder " + m_path.string());
    }
}

DataFolder::~DataFolder() {
    ::close(m_lockFile);
}

}  // namespace host
