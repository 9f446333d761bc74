/*
 * Each update runs the posted tasks once, then the repeating ones that are due.
 */
#include "engine/src/core/Scheduler.h"

namespace engine {

Scheduler& Scheduler::shared() {
    static auto& instance = *new Scheduler;
    return instance;
}

Subscription Scheduler::schedule(Task task, float interval) {
    return m_repeating.add({std::move(task), interval});
}

void Scheduler::post(std::function<void()> task) {
    m_posted.push_back(std::move(task));
}

void Scheduler::update(float dt) {
    // Emptying the queue first makes a task posted by a running task wait for the next update.
    for (const auto& task : std::exchange(m_posted, {})) task();

    m_repeating.forEach([dt](Repeating& repeating) {
        repeating.elapsed += dt;
        // The overshoot is not carried over: with an interval of 0.5 and frames of 0.2, the task
        // runs at the third frame, receives 0.6 and starts again from 0.
        if (repeating.elapsed >= repeating.interval) repeating.task(std::exchange(repeating.elapsed, 0.f));
    });
}

}  // namespace engine
