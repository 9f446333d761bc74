#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/src/core/Object.h"
#include "engine/src/core/Subscription.h"

namespace engine {

/// Carries named events between strangers, on the main thread.
class NotificationCenter {
public:
    /// The object, which may be null, is lent for the length of the call.
    using Observer = std::function<void(Object*)>;

    static NotificationCenter& shared();

    Subscription observe(std::string_view name, Observer observer);
    /// Calls the observers of `name` now, oldest first.
    void post(std::string_view name, Object* object = nullptr);

private:
    std::map<std::string, SubscriberList<Observer>, std::less<>> m_observers;
};

}  // namespace engine
