#include "engine/src/render/PictureFetcher.h"

#include <algorithm>

#include "engine/src/files/Files.h"

namespace engine {

PictureFetcher::PictureFetcher(int threadCount) : m_threadCount(std::max(threadCount, 1)) {}

PictureFetcher::~PictureFetcher() {
    dropAll();
    for (std::jthread& thread : m_threads) thread.request_stop();
}

void PictureFetcher::fetch(const std::string& file) {
    const std::scoped_lock lock(m_mutex);
    if (m_jobs.contains(file)) return;
    m_jobs.emplace(file, Job{.id = ++m_lastId});
    m_waiting.push_back(file);
    if (static_cast<int>(m_threads.size()) < m_threadCount) {
        try {
            m_threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        } catch (const std::system_error&) {
            // No thread to spare: the threads there are, or the main thread when it asks, decode the file.
        }
    }
    m_changed.notify_one();
}

bool PictureFetcher::contains(const std::string& file) const {
    const std::scoped_lock lock(m_mutex);
    return m_jobs.contains(file);
}

std::optional<PictureFetcher::Result> PictureFetcher::take(const std::string& file) {
    std::unique_lock lock(m_mutex);
    const auto job = m_jobs.find(file);
    if (job == m_jobs.end()) return std::nullopt;
    if (!job->second.isStarted) {
        m_jobs.erase(job);
        std::erase(m_waiting, file);
        lock.unlock();
        return read(file);
    }
    // Only the caller's thread takes or drops files, so the job stays until its result is in.
    m_changed.wait(lock, [&] { return job->second.result.has_value(); });
    auto node = m_jobs.extract(job);
    return std::move(node.mapped().result);
}

void PictureFetcher::drop(const std::string& file) {
    const std::scoped_lock lock(m_mutex);
    const auto job = m_jobs.find(file);
    if (job == m_jobs.end()) return;
    job->second.stop.request_stop();
    m_jobs.erase(job);
    std::erase(m_waiting, file);
}

void PictureFetcher::dropAll() {
    const std::scoped_lock lock(m_mutex);
    for (auto& [file, job] : m_jobs) job.stop.request_stop();
    m_jobs.clear();
    m_waiting.clear();
}

PictureFetcher::Result PictureFetcher::read(const std::string& file, const std::stop_token& stop) {
    const auto bytes = readFile(file);
    auto picture = bytes ? Picture::decode(*bytes, Picture::kMaxSide, stop) : std::nullopt;
    if (!picture) return std::nullopt;
    if (!PackedPicture::suits(*picture)) return std::move(*picture);
    return PackedPicture(*picture);
}

void PictureFetcher::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, stop, [&] { return !m_waiting.empty(); });
        if (stop.stop_requested()) return;
        const std::string file = std::move(m_waiting.front());
        m_waiting.pop_front();
        Job& job = m_jobs.at(file);
        job.isStarted = true;
        const uint64_t id = job.id;
        const std::stop_token jobStop = job.stop.get_token();
        lock.unlock();
        Result result = read(file, jobStop);
        lock.lock();
        // The file may have been dropped meanwhile, and even fetched again.
        const auto current = m_jobs.find(file);
        if (current != m_jobs.end() && current->second.id == id) {
            current->second.result = std::move(result);
            m_changed.notify_all();
        }
    }
}

}  // namespace engine
