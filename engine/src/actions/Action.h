#pragma once

#include <functional>
#include <optional>

#include "engine/src/core/Ref.h"

namespace engine {

class Node;

/// A recipe for changing a node over time. It keeps nothing of any one run, so the same action may run on several
/// nodes and sit in several sequences at once. `Actions.h` makes them.
class Action : public Object {
public:
    /// Advances one run by `dt` seconds. Once the run is over it answers the seconds that it did not need.
    /// `isStopped` turns true when a callback stops the run from within.
    using Step = std::function<std::optional<float>(float dt, const bool& isStopped)>;

    /// Begins a run on `node`. The caller keeps the action and the node alive for as long as it steps.
    virtual Step start(Node& node) const = 0;

    /// Stops this action on every node that was told to run it.
    void stop() { ++m_stopCount; }
    int getStopCount() const { return m_stopCount; }

private:
    int m_stopCount = 0;
};

/// A function as an action. It takes no time, and can also be called by hand.
class Callback : public Action {
public:
    explicit Callback(std::function<void()> function) : m_function(std::move(function)) {}

    void execute() const;
    Step start(Node& node) const override;

private:
    std::function<void()> m_function;
};

}  // namespace engine
