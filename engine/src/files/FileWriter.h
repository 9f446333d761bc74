#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace engine {

/// Replaces the player's files on a thread of its own, so that no frame waits for the disk. A caller hands it the
/// whole new bytes of a file, which it then owns: nothing of the caller's is shared with the thread. The thread writes
/// each with `writeFileAtomically`, one at a time, in the order asked; a file asked for again while its earlier bytes
/// still wait is written once, with the latest bytes, in the later place. So the files on disk always pass through
/// states that the process asked for, in order, some of them skipped.
///
/// A write that fails (a full disk, a folder made read-only) is not forgotten: the writer keeps the latest bytes of
/// that file and tries them again after the next write asked of it, whatever its file, and in `finish`. So it tries a
/// failed file at most once for each write asked and each `finish`, and never on a clock of its own; new bytes of the
/// file take the place of the kept ones.
///
/// A reader of such a file asks `getPendingBytes` before the disk, and so sees what it last asked for, written or not.
/// Whatever still waits when the process exits is written first; `finish` waits for it sooner, and no longer than the
/// writes take. A fork waits for the writes too, so that the child starts with none of them. Any thread.
class FileWriter {
public:
    /// Never destroyed: whatever runs at exit may still save.
    static FileWriter& shared();

    /// Never writes at once. The thread starts with the first write. False when the last attempt at this file failed:
    /// these bytes are kept all the same, and tried as any others.
    bool write(std::filesystem::path path, std::string bytes);
    /// Whether the last attempt at this file failed, so that the disk holds older bytes than it was asked for.
    bool hasFailed(const std::filesystem::path& path) const;
    /// The bytes last asked for `path`, while their write has not ended or has failed.
    std::optional<std::string> getPendingBytes(const std::filesystem::path& path) const;
    /// Whether a write waits or runs.
    bool isBusy() const;
    /// Tries once more every file whose write failed, and waits until every write asked so far has ended. At exit it
    /// runs once more, so that what the disk refused during play lands once space returns.
    void finish();
    /// For tests only, which share one process: the writer waits for what is asked, without trying failed files again,
    /// and forgets them.
    void resetForTests();

private:
    struct Write {
        std::filesystem::path path;
        std::string bytes;
    };
    /// Apart, so that a forked child can leave its parent's behind, the thread and a lock held included.
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::deque<Write> waiting;
        std::optional<Write> current;
        /// The latest bytes of each file whose last attempt failed, while no newer ones wait.
        std::map<std::filesystem::path, std::string> kept;
        /// The files whose last attempt failed.
        std::set<std::filesystem::path> failed;
        std::unique_ptr<std::thread> thread;

        bool isIdle() const { return waiting.empty() && !current; }
        /// Puts every kept write back in line, ahead of what is asked next.
        void retryKept();
    };

    FileWriter() = default;
    void work(State& state);
    /// With the lock held.
    void startThread(State& state);
    static void prepareFork();
    static void resumeParent();
    static void startChild();

    std::unique_ptr<State> m_state = std::make_unique<State>();
};

}  // namespace engine
