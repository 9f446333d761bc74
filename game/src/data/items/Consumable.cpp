/*
 * Keeps the count of uses beside the state of the item: giving and buying raise it, use() lowers
 * it, and unequipping at 0 locks the item.
 */
#include "game/src/data/items/Consumable.h"

#include "engine/src/core/Log.h"
#include "game/src/utils/Saturating.h"

namespace plumeo {

void Consumable::give(int count) {
    m_numberOfUses = saturatingAdd(m_numberOfUses, count);
    ItemShop::give(count);
}

void Consumable::buy() {
    m_numberOfUses = saturatingAdd(m_numberOfUses, 1);
    logUses("buy", "BUYING");
    ItemShop::buy();
}

void Consumable::unequip() {
    logUses("unequip", "UNEQUIP");
    ItemShop::unequip();
    // Checked after the base call, so that the lock is the last state set.
    if (m_numberOfUses != 0) return;
    engine::logDebug("Consumable::use() > Locked !!!");
    reset();
}

void Consumable::reset() {
    ItemShop::reset();
    m_numberOfUses = 0;
}

bool Consumable::use() {
    if (m_numberOfUses == 0) return false;
    logUses("use", "USE");
    // Taking the last use does not lock the item; that waits for unequip().
    --m_numberOfUses;
    return true;
}

void Consumable::logUses(const char* operation, const char* event) const {
    engine::logDebug("Consumable::%s() > %s !!! NumberUsable = %i", operation, event, m_numberOfUses);
    engine::logDebug("Consumable::%s() > this = %p ", operation, static_cast<const void*>(this));
}

}  // namespace plumeo
