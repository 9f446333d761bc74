#include "engine/src/actions/Action.h"

namespace engine {

void Callback::execute() const {
    // The function may drop the last reference on its own callback.
    const Ref<const Callback> self = this;
    if (m_function) m_function();
}

Action::Step Callback::start(Node&) const {
    return [this](float dt, const bool&) {
        execute();
        return dt;
    };
}

}  // namespace engine
