/*
 * Keeps one list of subscribers per name, created by the first `observe`, and `post` walks it
 * before returning.
 */
#include "engine/src/core/NotificationCenter.h"

#include "engine/src/core/Ref.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static auto& instance = *new NotificationCenter;
    return instance;
}

Subscription NotificationCenter::observe(std::string_view name, Observer observer) {
    return m_observers[std::string(name)].add(std::move(observer));
}

void NotificationCenter::post(std::string_view name, Object* object) {
    const auto observers = m_observers.find(name);
    if (observers == m_observers.end()) return;

    // Holds a reference for the whole walk, so the object outlives an observer that gives up the
    // last other one.
    const Ref<Object> lent = object;
    observers->second.forEach([&](const Observer& observer) { observer(lent); });
}

}  // namespace engine
