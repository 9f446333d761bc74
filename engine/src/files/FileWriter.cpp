#include "engine/src/files/FileWriter.h"

#include <pthread.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/src/files/Files.h"

namespace engine {

FileWriter& FileWriter::shared() {
    static FileWriter& writer = []() -> FileWriter& {
        auto& made = *new FileWriter;
        std::atexit([] { shared().finish(); });
        pthread_atfork(prepareFork, resumeParent, startChild);
        return made;
    }();
    return writer;
}

void FileWriter::State::retryKept() {
    for (auto& [path, bytes] : kept) waiting.push_back({path, std::move(bytes)});
    kept.clear();
}

void FileWriter::startThread(State& state) {
    if (!state.thread) state.thread = std::make_unique<std::thread>([this, &state] { work(state); });
}

bool FileWriter::write(std::filesystem::path path, std::string bytes) {
    State& state = *m_state;
    bool hasLastFailed = false;
    {
        const std::scoped_lock lock(state.mutex);
        hasLastFailed = state.failed.contains(path);
        state.kept.erase(path);
        state.retryKept();
        std::erase_if(state.waiting, [&](const Write& waiting) { return waiting.path == path; });
        state.waiting.push_back({std::move(path), std::move(bytes)});
        startThread(state);
    }
    state.changed.notify_all();
    return !hasLastFailed;
}

bool FileWriter::hasFailed(const std::filesystem::path& path) const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->failed.contains(path);
}

std::optional<std::string> FileWriter::getPendingBytes(const std::filesystem::path& path) const {
    const State& state = *m_state;
    const std::scoped_lock lock(state.mutex);
    const auto waiting = std::ranges::find_if(state.waiting, [&](const Write& write) { return write.path == path; });
    if (waiting != state.waiting.end()) return waiting->bytes;
    if (state.current && state.current->path == path) return state.current->bytes;
    if (const auto kept = state.kept.find(path); kept != state.kept.end()) return kept->second;
    return std::nullopt;
}

bool FileWriter::isBusy() const {
    const std::scoped_lock lock(m_state->mutex);
    return !m_state->isIdle();
}

void FileWriter::finish() {
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    if (!state.kept.empty()) {
        state.retryKept();
        startThread(state);
        state.changed.notify_all();
    }
    state.changed.wait(lock, [&] { return state.isIdle(); });
}

void FileWriter::resetForTests() {
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    state.kept.clear();
    state.changed.wait(lock, [&] { return state.isIdle(); });
    state.kept.clear();
    state.failed.clear();
}

void FileWriter::work(State& state) {
    std::unique_lock lock(state.mutex);
    for (;;) {
        state.changed.wait(lock, [&] { return !state.waiting.empty(); });
        state.current = std::move(state.waiting.front());
        state.waiting.pop_front();
        lock.unlock();
        // It logs a failure; the file is then left as it was, as after a crash.
        const bool isWritten = writeFileAtomically(state.current->path, state.current->bytes);
        lock.lock();
        Write& done = *state.current;
        if (isWritten) {
            state.failed.erase(done.path);
        } else {
            state.failed.insert(done.path);
            const bool isSuperseded =
                std::ranges::any_of(state.waiting, [&](const Write& next) { return next.path == done.path; });
            if (!isSuperseded) state.kept.insert_or_assign(done.path, std::move(done.bytes));
        }
        state.current.reset();
        state.changed.notify_all();
    }
}

void FileWriter::prepareFork() {
    State& state = *shared().m_state;
    std::unique_lock lock(state.mutex);
    state.changed.wait(lock, [&] { return state.isIdle(); });
    // Held across the fork, so that no write begins before it; each side lets go afterwards.
    lock.release();
}

void FileWriter::resumeParent() {
    shared().m_state->mutex.unlock();
}

void FileWriter::startChild() {
    // The child has no writer thread, and a lock, a condition and a thread handle that belong to the parent's: they are
    // left behind, never touched, and the child's first write starts a thread of its own. They stay within reach, so
    // that a leak checker in a child of a child does not count them.
    static auto& leftBehind = *new std::vector<State*>;
    leftBehind.push_back(shared().m_state.release());
    shared().m_state = std::make_unique<State>();
}

}  // namespace engine
