#pragma once

#include <functional>

#include "engine/src/core/Ref.h"

namespace engine {
class Layer;
}

namespace plumeo {

/// One piece of a screen. The component lasts as long as the process; its layer exists only while a screen that
/// lists it is displayed, and is built anew each time.
/// `refresh`, `updateScreen` and the two animations are called only while there is a layer.
class ScreenLayerComponent : public engine::Object {
public:
    ~ScreenLayerComponent() override;

    /// Builds a new layer with the component's content.
    virtual engine::Layer* create() = 0;
    /// Runs when a switch to a screen that lists it is asked for, before the screen on show has left: the place to
    /// have the files that `create` reads decoded on a worker meanwhile.
    virtual void fetchAhead() {}
    /// Runs at every display, before `create`, also when the layer was kept beneath a popup.
    virtual void loadCache() {}
    /// Runs just before the layer is removed: the place to let go of atlases and of nodes.
    virtual void unloadCache() {}
    /// Reads the game state again.
    virtual void refresh() {}
    virtual void updateScreen(float /*dt*/) {}
    /// Must run `onLeft` exactly once, when the animation is over; the switch waits for it.
    virtual void animationLeave(std::function<void()> onLeft) { onLeft(); }
    virtual void animationEnter() {}

    /// The layer, built first when there is none.
    engine::Layer* getComponent();
    /// The layer, or null.
    engine::Layer* getLayer() const { return m_layer; }
    /// Takes the layer out of the scene and forgets it.
    void remove();
    /// Brings the layer above its siblings and switches its touches on.
    void enable();
    void disable();
    /// Reaches the layer and, through children that are layers, the layers below it.
    static void setTouchEnabled(bool isEnabled, engine::Layer* layer);

private:
    engine::Ref<engine::Layer> m_layer;
};

}  // namespace plumeo
