#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace bench {

/// Keeps the disk busy, as a download, a backup or a build does on a player's machine: a thread of its own writes a
/// large file into a folder again and again, and waits for the disk after each. It stops and removes the file as it
/// goes.
class BusyDisk {
public:
    /// Bytes of each file. Files of this size keep a small file's sync waiting for tens of milliseconds on an ordinary
    /// disk, larger ones less often.
    static constexpr std::size_t kFileBytes = std::size_t{64} << 20;

    /// Returns once the first file has been handed to the disk and its sync has begun; throws when it cannot be
    /// written.
    explicit BusyDisk(const std::filesystem::path& folder);
    ~BusyDisk();
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;

private:
    void write(const std::stop_token& stop);

    std::filesystem::path m_path;
    std::atomic<bool> m_isSyncing = false;
    std::atomic<bool> m_cannotWrite = false;
    /// Last, so that it stops before the rest goes.
    std::jthread m_thread;
};

}  // namespace bench
