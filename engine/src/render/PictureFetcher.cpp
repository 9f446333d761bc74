#include "engine/src/render/PictureFetcher.h"

#include <pthread.h>

#include <algorithm>
#include <set>

#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"

namespace engine {

namespace {

/// Every fetcher alive, for a fork to find. Never destroyed, since fetchers may outlive it at exit.
std::mutex& registryMutex() {
    static auto& mutex = *new std::mutex;
    return mutex;
}

std::set<PictureFetcher*>& registry() {
    static auto& fetchers = *new std::set<PictureFetcher*>;
    return fetchers;
}

}  // namespace

PictureFetcher::PictureFetcher(int threadCount)
    : m_threadCount(std::max(threadCount, 1)), m_state(std::make_unique<State>()) {
    static std::once_flag isWatchingForks;
    std::call_once(isWatchingForks, [] {
        // A fork runs the handlers set last first. A decoding reads its file through the writer, whose own handler
        // holds it across the fork: so the writer's are set first, and a fork waits for the decodings before it.
        FileWriter::shared();
        pthread_atfork(prepareFork, resumeParent, startChild);
    });
    const std::scoped_lock lock(registryMutex());
    registry().insert(this);
}

PictureFetcher::~PictureFetcher() {
    {
        const std::scoped_lock lock(registryMutex());
        registry().erase(this);
    }
    dropAll();
    for (std::jthread& thread : m_state->threads) thread.request_stop();
}

void PictureFetcher::fetch(const std::string& file) {
    State& state = *m_state;
    const std::scoped_lock lock(state.mutex);
    if (state.jobs.contains(file)) return;
    state.jobs.emplace(file, Job{.id = ++state.lastId});
    state.waiting.push_back(file);
    if (static_cast<int>(state.threads.size()) < m_threadCount) {
        try {
            state.threads.emplace_back([&state](const std::stop_token& stop) { work(state, stop); });
        } catch (const std::system_error&) {
            // No thread to spare: the threads there are, or the main thread when it asks, decode the file.
        }
    }
    state.changed.notify_one();
}

bool PictureFetcher::contains(const std::string& file) const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->jobs.contains(file);
}

std::optional<PictureFetcher::Result> PictureFetcher::take(const std::string& file) {
    State& state = *m_state;
    std::unique_lock lock(state.mutex);
    const auto job = state.jobs.find(file);
    if (job == state.jobs.end()) return std::nullopt;
    if (!job->second.isStarted) {
        state.jobs.erase(job);
        std::erase(state.waiting, file);
        lock.unlock();
        return read(file);
    }
    // Only the caller's thread takes or drops files, so the job stays until its result is in.
    state.changed.wait(lock, [&] { return job->second.result.has_value(); });
    auto node = state.jobs.extract(job);
    return std::move(node.mapped().result);
}

void PictureFetcher::drop(const std::string& file) {
    State& state = *m_state;
    const std::scoped_lock lock(state.mutex);
    const auto job = state.jobs.find(file);
    if (job == state.jobs.end()) return;
    job->second.stop.request_stop();
    state.jobs.erase(job);
    std::erase(state.waiting, file);
}

void PictureFetcher::dropAll() {
    State& state = *m_state;
    const std::scoped_lock lock(state.mutex);
    for (auto& [file, job] : state.jobs) job.stop.request_stop();
    state.jobs.clear();
    state.waiting.clear();
}

PictureFetcher::Result PictureFetcher::read(const std::string& file, const std::stop_token& stop) {
    const auto bytes = readFile(file);
    if (!bytes) return std::nullopt;
    if (auto packed = readPacked(file, *bytes, stop)) return std::move(*packed);
    auto picture = Picture::decode(*bytes, Picture::kMaxSide, stop);
    if (!picture) return std::nullopt;
    // Only a PNG is packed as it is decoded, so only a PNG's kind chooses anything.
    const bool isPng = Picture::isPng(*bytes);
    if (!PackedPicture::suits(*picture)) {
        if (isPng) learn(file, Kind::Veiled);
        return std::move(*picture);
    }
    PackedPicture packed(*picture);
    if (isPng) learn(file, packed.isOpaque() ? Kind::Opaque : Kind::Seen);
    return packed;
}

std::optional<PackedPicture> PictureFetcher::readPacked(const std::string& file, std::string_view bytes,
                                                        const std::stop_token& stop) {
    const Kind kind = recall(file);
    if (kind == Kind::Veiled) return std::nullopt;
    const auto format = kind == Kind::Opaque ? PackedPicture::Format::Rgb565 : PackedPicture::Format::Rgba4444;
    PackedPicture::Fit fit;
    auto packed = PackedPicture::decodePng(bytes, format, fit, Picture::kMaxSide, stop);
    if (!packed || !fit.suits || fit.isOpaque != packed->isOpaque()) return std::nullopt;
    return packed;
}

namespace {

std::mutex& kindsMutex() {
    static auto& mutex = *new std::mutex;
    return mutex;
}

}  // namespace

PictureFetcher::Kind PictureFetcher::recall(const std::string& file) {
    const std::scoped_lock lock(kindsMutex());
    const auto kind = kinds().find(file);
    return kind == kinds().end() ? Kind::Seen : kind->second;
}

void PictureFetcher::learn(const std::string& file, Kind kind) {
    const std::scoped_lock lock(kindsMutex());
    if (kind == Kind::Seen) {
        kinds().erase(file);
    } else {
        kinds()[file] = kind;
    }
}

std::map<std::string, PictureFetcher::Kind>& PictureFetcher::kinds() {
    static auto& kinds = *new std::map<std::string, Kind>;
    return kinds;
}

void PictureFetcher::work(State& state, const std::stop_token& stop) {
    std::unique_lock lock(state.mutex);
    ++state.runningCount;
    state.changed.notify_all();
    while (true) {
        state.changed.wait(lock, stop, [&] { return !state.waiting.empty() && !state.isForking; });
        if (stop.stop_requested()) return;
        const std::string file = std::move(state.waiting.front());
        state.waiting.pop_front();
        Job& job = state.jobs.at(file);
        job.isStarted = true;
        const uint64_t id = job.id;
        const std::stop_token jobStop = job.stop.get_token();
        ++state.decodingCount;
        lock.unlock();
        Result result = read(file, jobStop);
        lock.lock();
        --state.decodingCount;
        // The file may have been dropped meanwhile, and even fetched again.
        const auto current = state.jobs.find(file);
        if (current != state.jobs.end() && current->second.id == id) current->second.result = std::move(result);
        state.changed.notify_all();
    }
}

void PictureFetcher::prepareFork() {
    registryMutex().lock();
    for (PictureFetcher* fetcher : registry()) {
        State& state = *fetcher->m_state;
        std::unique_lock lock(state.mutex);
        state.isForking = true;
        state.changed.wait(lock, [&] {
            return state.decodingCount == 0 && state.runningCount == static_cast<int>(state.threads.size());
        });
        // Held across the fork, so that no thread is within the fetcher's books at that moment; each side lets go
        // afterwards.
        lock.release();
    }
}

void PictureFetcher::resumeParent() {
    for (PictureFetcher* fetcher : registry()) {
        State& state = *fetcher->m_state;
        state.isForking = false;
        state.mutex.unlock();
        state.changed.notify_all();
    }
    registryMutex().unlock();
}

void PictureFetcher::startChild() {
    for (PictureFetcher* fetcher : registry()) fetcher->leaveThreadsBehind();
    registryMutex().unlock();
}

void PictureFetcher::leaveThreadsBehind() {
    auto fresh = std::make_unique<State>();
    fresh->jobs = std::move(m_state->jobs);
    fresh->waiting = std::move(m_state->waiting);
    fresh->lastId = m_state->lastId;
    // The threads, the lock the fork holds and the condition the threads waited on belong to the parent: they are
    // never touched again. They stay within reach, so that a leak checker in a child of a child does not count them.
    static auto& leftBehind = *new std::vector<std::unique_ptr<State>>;
    leftBehind.push_back(std::move(m_state));
    m_state = std::move(fresh);
}

}  // namespace engine
