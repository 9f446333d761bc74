/*
 * Passes jobs to a second thread and their results back. `run` queues a job, `work` takes it and
 * queues the completion it answers, and `complete`, called by the scheduler, runs that. One mutex
 * guards both queues and the busy flag.
 */
#include "engine/src/core/Worker.h"

#include <utility>

namespace engine {

Worker::Worker(Scheduler& scheduler) : m_completing(scheduler.schedule([this](float) { complete(); })) {}

Worker::~Worker() {
    if (!m_thread.joinable()) return;
    m_thread.request_stop();
    m_thread.join();
}

void Worker::run(Job job) {
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
    if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

bool Worker::isBusy() const {
    const std::scoped_lock lock(m_mutex);
    return m_isWorking || !m_jobs.empty() || !m_completions.empty();
}

void Worker::finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_isWorking && m_jobs.empty(); });
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Set under the same lock as the pop, so `finish` never finds an empty queue and an idle
        // flag while a job is in hand.
        m_isWorking = true;
        lock.unlock();
        std::function<void()> completion = job(stop);
        // The job's captures go here, off the main thread, however much they hold.
        job = nullptr;
        lock.lock();
        m_isWorking = false;
        // After a stop the wait still answers true while jobs are queued, so without this exit the
        // thread would go on to run them.
        if (stop.stop_requested()) break;
        if (completion) m_completions.push_back(std::move(completion));
        m_changed.notify_all();
    }
    m_isWorking = false;
    m_changed.notify_all();
}

void Worker::complete() {
    std::deque<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_mutex);
        due.swap(m_completions);
    }
    // Taken first, for a completion may give the worker another job.
    for (auto& completion : due) completion();
}

}  // namespace engine
