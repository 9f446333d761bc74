#include "engine/src/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <set>

#include "engine/src/core/Log.h"
#include "engine/src/files/FileWriter.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// Closes on leaving scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

/// A regular file opened for reading, or -1. Opening never waits, whatever stands at the name: a FIFO opens at once
/// and is then refused.
int openRegularFile(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
    if (descriptor >= 0) ::close(descriptor);
    return -1;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool readAll(int descriptor, std::string& bytes) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0) return true;
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

fs::path damagedPathOf(const fs::path& path) {
    return path.native() + ".damaged";
}

/// Writes a new regular file at `draft`. Whatever stood at the name (a draft that a crash left, or a FIFO, a link or a
/// device put there) is removed first, and the file is then made afresh, so that nothing else is ever opened: a FIFO
/// would hold the open until somebody read it, and a link would have the bytes written elsewhere. A folder at the name
/// is not removed; the write fails.
bool writeDraft(const fs::path& draft, std::string_view bytes) {
    if (::unlink(draft.c_str()) != 0 && errno != ENOENT) return false;
    const int descriptor =
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool isWritten = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && isWritten;
}

/// The files whose write runs now. A draft's name is fixed, so that crashes leave no growing litter; hence a second
/// writer of a file waits for the first. The writer of any other file does not.
class Claims {
public:
    static Claims& shared() {
        // Never destroyed: a worker thread may still write while the process exits.
        static Claims& claims = *new Claims;
        return claims;
    }

    void take(const fs::path& path) {
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [&] { return !m_paths.contains(path); });
        m_paths.insert(path);
    }

    void give(const fs::path& path) {
        {
            const std::scoped_lock lock(m_mutex);
            m_paths.erase(path);
        }
        m_released.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::set<fs::path> m_paths;
};

/// Makes a rename last through a power cut. Where this fails the file is still whole, so nobody is told.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// One name for a file however it is reached: its folder as the system resolves it (links, "..", a relative path),
/// then its own name, which is not followed, since the write replaces whatever stands there.
fs::path claimedName(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error) return path.lexically_normal();
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    return error ? absolute.lexically_normal() : folder / path.filename();
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    if (auto pending = FileWriter::shared().getPendingBytes(path)) return pending;
    const Descriptor file(openRegularFile(path));
    if (file.get() < 0) return std::nullopt;
    std::string bytes;
    if (!readAll(file.get(), bytes)) return std::nullopt;
    return bytes;
}

bool canReadFile(const fs::path& path) {
    return Descriptor(openRegularFile(path)).get() >= 0;
}

FileClaim::FileClaim(const fs::path& path) : m_path(claimedName(path)) {
    Claims::shared().take(m_path);
}

FileClaim::~FileClaim() {
    Claims::shared().give(m_path);
}

bool moveDamagedFileAside(const fs::path& path) {
    const fs::path aside = damagedPathOf(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        logError("%s is damaged and cannot be moved aside: %s", path.c_str(), error.message().c_str());
        return false;
    }
    logError("%s is damaged; it is kept as %s", path.c_str(), aside.c_str());
    return true;
}

void copyDamagedFileAside(const fs::path& path, std::string_view bytes, const char* fault) {
    const fs::path copy = damagedPathOf(path);
    if (writeFileAtomically(copy, bytes)) logError("%s %s; a copy is kept as %s", path.c_str(), fault, copy.c_str());
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes) {
    const FileClaim claim(path);
    const fs::path draft = path.native() + ".tmp";
    if (!writeDraft(draft, bytes) || ::rename(draft.c_str(), path.c_str()) != 0) {
        logError("Cannot write %s: %s", path.c_str(), std::generic_category().message(errno).c_str());
        ::unlink(draft.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

Files& Files::shared() {
    // Never destroyed: a worker thread may still ask for a path while the process exits.
    static Files& files = *new Files;
    return files;
}

Files::Files() {
    std::error_code ignored;
    m_assetRoot = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

std::optional<fs::path> Files::find(const fs::path& name) const {
    // Appending an absolute path replaces whatever came before it.
    for (const std::string& folder : m_searchPaths) {
        if (fs::path path = m_assetRoot / folder / name; isFile(path)) return path;
    }
    if (fs::path path = m_assetRoot / name; isFile(path)) return path;
    return std::nullopt;
}

std::optional<std::string> Files::read(const fs::path& name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

}  // namespace engine
