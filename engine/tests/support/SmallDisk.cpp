#include "engine/tests/support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace engine {
namespace {

constexpr const char* kFillerName = "filler";

bool writeTo(const char* file, const std::string& text) {
    std::ofstream stream(file);
    return static_cast<bool>(stream << text << std::flush);
}

/// A mount namespace of this process's own: as the machine's administrator it needs no more; anyone else first takes
/// a user namespace, in which they may mount, and stays themselves in it.
bool enterNamespace() {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!writeTo("/proc/self/setgroups", "deny") ||
            !writeTo("/proc/self/uid_map", std::to_string(user) + " " + std::to_string(user) + " 1") ||
            !writeTo("/proc/self/gid_map", std::to_string(group) + " " + std::to_string(group) + " 1")) {
            return false;
        }
    }
    // Nothing mounted here reaches the machine's own namespace.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace

bool SmallDisk::isAvailable() {
    const pid_t child = fork();
    // Some machines grant the namespace but refuse the mount in it: only a disk mounted tells.
    if (child == 0) {
        const std::string folder = std::filesystem::temp_directory_path().native();
        _exit(enterNamespace() && ::mount("plumeo-test", folder.c_str(), "tmpfs", 0, "size=4096") == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SmallDisk::mount(const std::filesystem::path& folder, std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    return enterNamespace() && ::mount("plumeo-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

void SmallDisk::fill(const std::filesystem::path& folder) {
    const int file = ::open((folder / kFillerName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    while (file >= 0 && ::write(file, block.data(), block.size()) > 0) {
    }
    // A write smaller than a page may still fit.
    while (file >= 0 && ::write(file, block.data(), 1) > 0) {
    }
    if (file >= 0) ::close(file);
}

void SmallDisk::empty(const std::filesystem::path& folder) {
    ::unlink((folder / kFillerName).c_str());
}

bool SmallDisk::setReadOnly(const std::filesystem::path& folder, bool isReadOnly) {
    const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
    return ::mount(nullptr, folder.c_str(), nullptr, flags, nullptr) == 0;
}

}  // namespace engine
