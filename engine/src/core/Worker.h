#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/src/core/Scheduler.h"
#include "engine/src/core/Subscription.h"

namespace engine {

/// One thread beside the main one, for work that would hold a frame, such as reading a long reply. Jobs run on it one
/// at a time, in the order given. Each answers a completion, which an update of the scheduler then runs on the main
/// thread, in the same order. A job takes and gives plain values: counted objects belong to the main thread.
class Worker {
public:
    /// Runs on the worker's thread; answers what the main thread then does with the result. A long job looks at the
    /// token now and then, and gives up when asked to stop.
    using Job = std::function<std::function<void()>(std::stop_token)>;

    explicit Worker(Scheduler& scheduler = Scheduler::shared());
    /// Asks the running job to stop and waits for it; drops the jobs and completions that wait.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Never runs the job or its completion at once. The thread starts with the first job.
    void run(Job job);
    /// Whether a job waits, runs, or has a completion still to run.
    bool isBusy() const;
    /// Waits until every job given so far has run; their completions run at the next update.
    void finish();

private:
    void work(const std::stop_token& stop);
    void complete();

    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    std::deque<std::function<void()>> m_completions;
    bool m_isWorking = false;
    Subscription m_completing;
    /// Last, so that it stops before the queues go.
    std::jthread m_thread;
};

}  // namespace engine
