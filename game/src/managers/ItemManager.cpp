/*
 * Keeps item states, the list of equipped items and the holder in step with one another. Loading
 * comes first, because equipping and unequipping go through the holder that it stores. Each of
 * those two operations changes the item, the list and the holder together, so code that changes
 * only one of them would leave the others behind.
 */
#include "game/src/managers/ItemManager.h"

#include "game/src/data/SaveGame.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/data/items/ItemCSVParser.h"
#include "game/src/data/items/ItemHolder.h"

namespace plumeo {

void ItemManager::load(const SaveGame* save, ItemHolder* holder) {
    if (!save || !holder) return;
    m_holder = holder;
    if (m_items.empty()) {
        m_items = ItemCSVParser().getItems(save);
    } else {
        for (const auto& [id, item] : m_items) ItemCSVParser::loadItemFromSaveGame(item, *save);
    }

    // Counted afresh, since a load can be repeated: four items of which one is locked give 3.
    m_numberOfItemsBought = 0;
    for (const auto& [id, item] : m_items) {
        if (item->getState() != ITEM_LOCKED) ++m_numberOfItemsBought;
        if (item->getState() == ITEM_EQUIPPED) equipItem(item);
    }
}

void ItemManager::save(SaveGame* save, const ItemShop* item) const {
    if (const auto* consumable = dynamic_cast<const Consumable*>(item)) {
        save->saveConsumableUsable(item->getName(), consumable->getNumberOfUses());
    }
    save->saveStateItem(item->getName(), item->getState());
}

ItemShop* ItemManager::getItem(int id) const {
    const auto entry = m_items.find(id);
    return entry == m_items.end() ? nullptr : entry->second.get();
}

void ItemManager::give(int id, int count) {
    if (ItemShop* item = getItem(id)) item->give(count);
}

void ItemManager::buyItem(ItemShop* item) {
    item->buy();
    ++m_numberOfItemsBought;
}

void ItemManager::equipItem(ItemShop* item) {
    item->equip();
    // Listed before the holder hears of it, since the holder may unequip another item from within
    // addItem, and that changes this list too.
    m_equipped.add(item);
    m_holder->addItem(item);
}

void ItemManager::unequipItem(ItemShop* item) {
    item->unequip();
    m_equipped.remove(item);
    m_holder->removeItem(item);
}

void ItemManager::unequipAllItems() {
    // Goes from the last index down, because unequipItem takes an entry out of the list being
    // walked.
    for (int i = m_equipped.size() - 1; i >= 0; --i) {
        if (ItemShop* item = m_equipped.get(i)) unequipItem(item);
    }
}

bool ItemManager::useConsumable(Consumable* item) {
    return item->canUse() && item->use();
}

}  // namespace plumeo
