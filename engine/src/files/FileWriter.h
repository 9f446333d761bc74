#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// Replaces the player's files on a thread of its own, so that no frame waits for the disk. A caller hands it the
/// whole new bytes of a file, which it then owns: nothing of the caller's is shared with the thread. The thread writes
/// each with `writeFileAtomically`, one at a time, in the order asked; a file asked for again while its earlier bytes
/// still wait is written once, with the latest bytes, in the later place. So the files on disk always pass through
/// states that the process asked for, in order, some of them skipped.
///
/// A reader of such a file asks `getPendingBytes` before the disk, and so sees what it last asked for, written or not.
/// Whatever still waits when the process exits is written first; `finish` waits for it sooner, and no longer than the
/// writes take. A fork waits for the writes too, so that the child starts with none of them. Any thread.
class FileWriter {
public:
    /// Never destroyed: whatever runs at exit may still save.
    static FileWriter& shared();

    /// Never writes at once. The thread starts with the first write.
    void write(std::filesystem::path path, std::string bytes);
    /// The bytes last asked for `path`, while their write has not ended.
    std::optional<std::string> getPendingBytes(const std::filesystem::path& path) const;
    /// Whether a write waits or runs.
    bool isBusy() const;
    /// Waits until every write asked so far has ended.
    void finish();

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
        std::unique_ptr<std::thread> thread;

        bool isIdle() const { return waiting.empty() && !current; }
    };

    FileWriter() = default;
    void work(State& state);
    static void prepareFork();
    static void resumeParent();
    static void startChild();

    std::unique_ptr<State> m_state = std::make_unique<State>();
};

}  // namespace engine
