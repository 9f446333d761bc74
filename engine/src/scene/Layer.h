#pragma once

#include <span>

#include "engine/src/input/Touch.h"
#include "engine/src/scene/Node.h"

namespace engine {

enum class TouchMode {
    /// Receives together all the touches of an event that no targeted layer swallowed.
    AllAtOnce,
    /// Is offered each touch, and follows those that it claims.
    Targeted,
    /// As `Targeted`, and a touch that it claims reaches nobody else.
    Swallowing,
};

/// A node that can take touches. It starts as large as the view, placed by its lower left corner.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    bool isTouchEnabled() const { return m_isTouchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }
    /// The lowest value is served first; among equals, the layer that began listening last.
    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);

    /// Answers whether the layer claims the touch.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    /// Also called for a claimed touch when the layer stops listening.
    virtual void onTouchCancelled(const Touch&) {}
    /// Answers whether the layer takes a turn of the mouse wheel over `location`, which then reaches nobody else.
    /// `notches` are positive to the right and away from the player, and may be fractions.
    virtual bool onWheel(Point /*location*/, Point /*notches*/) { return false; }

    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    virtual void onTouchesCancelled(std::span<const Touch>) {}

    void onEnter() override;
    void onExit() override;

private:
    void listen(bool wanted);

    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_isTouchEnabled = false;
    bool m_isListening = false;
};

}  // namespace engine
