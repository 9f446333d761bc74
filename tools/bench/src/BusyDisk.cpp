/*
 * Loads the disk from a thread that fills a file, syncs it and begins again by truncating it. The
 * constructor waits on m_isSyncing, which the thread sets after its first fill or on giving up,
 * and then looks at m_cannotWrite.
 */
#include "tools/bench/src/BusyDisk.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace bench {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

}  // namespace

BusyDisk::BusyDisk(const std::filesystem::path& folder)
    : m_path(folder / "busy-disk"), m_thread([this](const std::stop_token& stop) { write(stop); }) {
    m_isSyncing.wait(false);
    if (m_cannotWrite) throw std::runtime_error("cannot keep the disk busy at " + m_path.string());
}

BusyDisk::~BusyDisk() {
    m_thread.request_stop();
    // The thread must be over before the file is removed, or it could create it anew.
    m_thread.join();
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

void BusyDisk::write(const std::stop_token& stop) {
    const std::vector<char> chunk(kChunkBytes, 'b');
    while (!stop.stop_requested()) {
        const int descriptor = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            // Set before m_isSyncing, so that the woken constructor sees it.
            m_cannotWrite = true;
            break;
        }
        for (std::size_t written = 0; written < kFileBytes && !stop.stop_requested(); written += kChunkBytes) {
            if (::write(descriptor, chunk.data(), chunk.size()) < 0) break;
        }
        m_isSyncing = true;
        m_isSyncing.notify_all();
        ::fsync(descriptor);
        ::close(descriptor);
    }
    // Lets the constructor return, should the file not even open.
    m_isSyncing = true;
    m_isSyncing.notify_all();
}

}  // namespace bench
