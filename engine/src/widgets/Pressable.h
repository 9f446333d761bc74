#pragma once

#include <functional>
#include <string>

#include "engine/src/scene/Node.h"

namespace engine {

/// What menu items and buttons share: an action, and names by which a script can find them.
class Pressable {
public:
    /// Receives the node that was pressed.
    using Handler = std::function<void(Node*)>;

    void setAction(Handler handler, std::string selectorName = {}) {
        m_handler = std::move(handler);
        m_selectorName = std::move(selectorName);
    }
    const std::string& getSelectorName() const { return m_selectorName; }
    virtual std::string getPictureName() const = 0;

    bool isEnabled() const { return m_isEnabled; }
    virtual void setEnabled(bool enabled) { m_isEnabled = enabled; }

protected:
    ~Pressable() = default;

    void fire(Node* sender) const {
        // A copy, since the handler may replace itself.
        if (const Handler handler = m_handler; handler && m_isEnabled) handler(sender);
    }

private:
    Handler m_handler;
    std::string m_selectorName;
    bool m_isEnabled = true;
};

}  // namespace engine
