/*
 * Builds a component's layer on demand, holds it, and takes it out of the scene again.
 * getComponent answers the same layer until remove forgets it. enable and disable do nothing when
 * there is no layer.
 */
#include "game/src/components/ScreenLayerComponent.h"

#include <utility>

#include "engine/src/scene/Layer.h"

namespace plumeo {

ScreenLayerComponent::~ScreenLayerComponent() {
    remove();
}

engine::Layer* ScreenLayerComponent::getComponent() {
    if (!m_layer) m_layer = create();
    return m_layer;
}

void ScreenLayerComponent::remove() {
    // The member is emptied first, and the local reference keeps the layer alive until it has left
    // its parent.
    if (const auto layer = std::exchange(m_layer, nullptr)) layer->removeFromParent();
}

void ScreenLayerComponent::enable() {
    engine::Node* parent = m_layer ? m_layer->getParent() : nullptr;
    if (!parent) return;
    m_layer->removeFromParent(/*cleanUp=*/false);
    parent->addChild(m_layer);
    setTouchEnabled(true, m_layer);
}

void ScreenLayerComponent::disable() {
    setTouchEnabled(false, m_layer);
}

void ScreenLayerComponent::setTouchEnabled(bool isEnabled, engine::Layer* layer) {
    if (!layer) return;
    layer->setTouchEnabled(isEnabled);
    // A copy: switching touches off cancels those under way, whose handlers may change the children.
    for (engine::Node* child : std::vector(layer->getChildren())) {
        // Other nodes cast to null and end the descent, so a layer below a plain node is not
        // reached.
        setTouchEnabled(isEnabled, dynamic_cast<engine::Layer*>(child));
    }
}

}  // namespace plumeo
