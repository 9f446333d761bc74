#include "engine/src/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <mutex>

#include "engine/src/core/Log.h"
#include "engine/src/files/FileWriter.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

fs::path damagedPathOf(const fs::path& path) {
    return path.native() + ".damaged";
}

bool writeToDisk(const fs::path& path, std::string_view bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool isWritten = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && isWritten;
}

/// Makes a rename last through a power cut. Where this fails the file is still whole, so nobody is told.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    if (auto pending = FileWriter::shared().getPendingBytes(path)) return pending;
    if (!isFile(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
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
    // The draft's name is fixed so that crashes leave no growing litter; hence one writer at a time.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    const fs::path draft = path.native() + ".tmp";
    if (!writeToDisk(draft, bytes) || ::rename(draft.c_str(), path.c_str()) != 0) {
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
