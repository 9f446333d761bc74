#pragma once

#include <string>

#include "engine/src/scene/Sprite.h"

namespace plumeo {

class ItemShop;

/// The picture by which the item popup previews one kind of item.
class DisplayUnit : public engine::Sprite {
public:
    virtual void addDisplayUnitItem(ItemShop* item) = 0;
    virtual void removeDisplayUnitItem(ItemShop* /*item*/) {}
    virtual void updateDisplay(float /*dt*/) {}

    /// A frame that no loaded atlas has leaves the picture as it is.
    void addSprite(const std::string& frameName);
};

class DisplayUnitVara : public DisplayUnit {
public:
    DisplayUnitVara();

    void addDisplayUnitItem(ItemShop* item) override;
    /// Goes back to the default launcher character.
    void removeDisplayUnitItem(ItemShop* item) override;
};

class DisplayUnitCollider : public DisplayUnit {
public:
    DisplayUnitCollider();

    void addDisplayUnitItem(ItemShop* item) override;
};

class DisplayUnitWorld : public DisplayUnit {
public:
    DisplayUnitWorld();

    void addDisplayUnitItem(ItemShop* item) override;
};

}  // namespace plumeo
