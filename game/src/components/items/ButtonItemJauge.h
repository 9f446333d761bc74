#pragma once

#include "engine/src/scene/Layer.h"

namespace plumeo {

/// The plate of an item's button, and below it a bar that greys from the right as the item runs out.
class ButtonItemJauge : public engine::Layer {
public:
    ButtonItemJauge();
    static ButtonItemJauge* create() { return engine::make<ButtonItemJauge>(); }

    /// Shows how much is left, from 0 to 1. The column calls it; the gauge is never scheduled.
    void update(float remaining) override;
    /// The centre of the plate, in the parent's coordinates.
    engine::Point getButtonPosition() const { return getPosition() + m_buttonPosition; }

private:
    engine::Layer* m_overlay;
    engine::Layer* m_gradient;
    engine::Point m_buttonPosition;
};

}  // namespace plumeo
