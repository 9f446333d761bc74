/*
 * Keeps a layer registered with the touch dispatcher while it is on stage with touches enabled.
 * Entering, leaving and the setters go through `listen`, which does nothing when the state stays
 * the same.
 */
#include "engine/src/scene/Layer.h"

#include "engine/src/input/TouchDispatcher.h"
#include "engine/src/scene/Stage.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(viewSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoresAnchorForPosition(true);
}

Layer::~Layer() {
    // Not through `listen`: a virtual call from here would no longer reach a subclass's
    // `onTouchCancelled`.
    if (m_isListening) TouchDispatcher::shared().remove(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    m_isTouchEnabled = enabled;
    listen(enabled && isOnStage());
}

void Layer::setTouchPriority(int priority) {
    // Registers anew under the new priority; touches claimed so far are cancelled.
    const bool wasListening = m_isListening;
    listen(false);
    m_touchPriority = priority;
    listen(wasListening);
}

void Layer::onEnter() {
    // Before the children, which are then served first.
    listen(m_isTouchEnabled);
    Node::onEnter();
}

void Layer::onExit() {
    listen(false);
    Node::onExit();
}

void Layer::listen(bool wanted) {
    if (std::exchange(m_isListening, wanted) == wanted) return;

    if (wanted) {
        TouchDispatcher::shared().add(*this);
    } else {
        for (const Touch& touch : TouchDispatcher::shared().remove(*this)) onTouchCancelled(touch);
    }
}

}  // namespace engine
