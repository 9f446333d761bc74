#pragma once

#include <functional>
#include <vector>

#include "engine/src/core/Subscription.h"

namespace engine {

/// Calls work back from the frame loop, on the main thread. Nodes go through `Node::schedule`.
class Scheduler {
public:
    /// Receives the seconds since its last call.
    using Task = std::function<void(float)>;

    static Scheduler& shared();

    /// Runs `task` every `interval` seconds, or every frame for 0, starting with the next update.
    Subscription schedule(Task task, float interval = 0);
    /// Runs `task` once, at the start of the next update.
    void post(std::function<void()> task);

    void update(float dt);

private:
    struct Repeating {
        Task task;
        float interval;
        float elapsed = 0;
    };

    SubscriberList<Repeating> m_repeating;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace engine
