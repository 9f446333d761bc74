#pragma once

namespace plumeo {

/// The condition name of an item that has no button.
constexpr const char* kNoCondition = "NONE";

/// An activation strategy: says whether an item is working now.
class SA {
public:
    virtual ~SA() = default;

    /// Asking may count, latch or consume a condition, so the number of calls matters.
    virtual bool isActive() = 0;
    virtual void reset() { deactivate(); }

    /// Whether it has just stopped being active. Asks `isActive` again.
    bool wasActive() { return !isActive() && m_isActivated; }
    void activate() { m_isActivated = true; }
    void deactivate() { m_isActivated = false; }

private:
    bool m_isActivated = false;
};

}  // namespace plumeo
