#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/src/input/Touch.h"

namespace engine {

class Layer;

/// Hands the host's touches to the listening layers: first to the targeted ones, then what is left to the others.
/// A handler may add, remove and destroy layers as it likes.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    void dispatch(TouchPhase phase, std::span<const Touch> touches);
    void dispatch(TouchPhase phase, const Touch& touch) { dispatch(phase, {&touch, 1}); }
    /// Offers a turn of the mouse wheel to the targeted layers, in the order of touches, until one takes it.
    void dispatchWheel(Point location, Point notches);

private:
    friend class Layer;

    struct Listener {
        /// Null once it has stopped listening.
        Layer* layer;
        std::vector<Touch> claimed;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void add(Layer& layer);
    /// Answers the touches that the layer was following.
    std::vector<Touch> remove(Layer& layer);
    /// Answers whether the touch was swallowed.
    static bool offer(const Listeners& listeners, TouchPhase phase, const Touch& touch);
    static bool follow(Listener& listener, TouchPhase phase, const Touch& touch);

    Listeners m_listeners;
};

}  // namespace engine
