#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a callback registered. Destroying, overwriting or cancelling it ends the calls at once, even from inside one.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> isActive) : m_isActive(std::move(isActive)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        cancel();
        m_isActive = std::move(other.m_isActive);
        return *this;
    }
    ~Subscription() { cancel(); }

    bool isActive() const { return m_isActive && *m_isActive; }
    void cancel() {
        if (const auto isActive = std::exchange(m_isActive, nullptr)) *isActive = false;
    }

private:
    std::shared_ptr<bool> m_isActive;
};

/// Subscribers in the order they came. They may come and go while the list is being walked.
template <class T>
class SubscriberList {
public:
    Subscription add(T subscriber) {
        dropCancelled();
        const auto entry = m_entries.emplace_back(std::make_shared<Entry>(Entry{std::move(subscriber)}));
        return Subscription({entry, &entry->isActive});
    }

    /// Visits those who were subscribed when the walk began and still are when their turn comes.
    template <class Visitor>
    void forEach(Visitor visit) {
        dropCancelled();
        for (const auto& entry : std::vector(m_entries)) {
            if (entry->isActive) visit(entry->subscriber);
        }
    }

private:
    struct Entry {
        T subscriber;
        bool isActive = true;
    };

    void dropCancelled() {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->isActive; });
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace engine
