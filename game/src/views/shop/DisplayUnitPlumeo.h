#pragma once

#include <memory>

#include "game/src/gameplay/animation/AnimationSheet.h"
#include "game/src/gameplay/animation/IPlumeoAnimate.h"
#include "game/src/gameplay/animation/ItemPlumeoPositioner.h"
#include "game/src/strategies/DisplayUnitItemFactory.h"
#include "game/src/views/shop/DisplayUnit.h"

namespace plumeo {

/// The bird trying on one item, and pecking now and then.
class DisplayUnitPlumeo : public DisplayUnit, public IAnimationCallbacker, public IPlumeoAnimate {
public:
    DisplayUnitPlumeo();

    /// Takes off what the bird wears; an item that cannot be worn leaves it bare.
    void addDisplayUnitItem(ItemShop* item) override;
    /// Takes off what the bird wears in that item's place.
    void removeDisplayUnitItem(ItemShop* item) override;
    void updateDisplay(float dt) override;
    /// Null while the bird is bare.
    ItemDisplayUnitPlumeo* getShownItem() const { return m_shownItem; }

    void animationFinished() override {}
    void addPositionForFrame(engine::SpriteFrame* frame, int itemIndex, engine::Point point, float rotation) override;
    void switchAnimationsBasedOnLastOne(PlumeoAnimation) override {}

private:
    void showFrame(engine::SpriteFrame* frame);
    void undress();

    ItemPlumeoPositioner m_positioner;
    ItemContainers m_containers;
    DisplayUnitItemFactory m_itemFactory;
    engine::Ref<ItemDisplayUnitPlumeo> m_shownItem;
    engine::Ref<engine::SpriteFrame> m_idleFrame;
    std::unique_ptr<AnimationSheet> m_eating;
    float m_secondsSincePecking = 0;
};

}  // namespace plumeo
