#pragma once

#include "game/src/data/items/ItemShop.h"

namespace plumeo {

/// A shop item with a number of uses. Unequipping it once they are spent locks it again.
class Consumable : public ItemShop {
public:
    using ItemShop::ItemShop;

    void give(int count) override;
    void buy() override;
    void unequip() override;
    void reset() override;

    /// Takes one use; false when there is none.
    bool use();
    bool canUse() const { return m_numberOfUses > 0; }
    int getNumberOfUses() const { return m_numberOfUses; }
    void setNumberOfUses(int uses) { m_numberOfUses = uses; }

private:
    void logUses(const char* operation, const char* event) const;

    int m_numberOfUses = 0;
};

}  // namespace plumeo
