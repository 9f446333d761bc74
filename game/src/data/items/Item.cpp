/*
 * Each operation overwrites the state without looking at the previous one; prices are kept per
 * currency.
 */
#include "game/src/data/items/Item.h"

namespace plumeo {

// The count is ignored here, and an equipped item falls back to bought.
void Item::give(int) {
    m_state = ITEM_BOUGHT;
}

void Item::buy() {
    m_state = ITEM_BOUGHT;
}

void Item::equip() {
    m_state = ITEM_EQUIPPED;
}

void Item::unequip() {
    m_state = ITEM_BOUGHT;
}

void Item::reset() {
    m_state = ITEM_LOCKED;
}

int Item::getPrice(MoneyType type) const {
    const auto price = m_prices.find(type);
    return price == m_prices.end() ? -1 : price->second.getPrice();
}

void Item::setPrice(int amount, MoneyType type) {
    m_prices.try_emplace(type, amount, type);
}

}  // namespace plumeo
