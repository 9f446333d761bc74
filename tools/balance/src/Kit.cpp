/*
 * Chooses items from the shop and puts them on. Kits are built through putIn(), which keeps them
 * to one item of each type; wear() then brings the game's equipment in line with the kit.
 */
#include "tools/balance/src/Kit.h"

#include <algorithm>
#include <stdexcept>

#include "game/src/data/items/ItemShop.h"
#include "game/src/managers/GameManager.h"

using plumeo::GameManager;
using plumeo::ItemShop;

namespace balance {

std::vector<ItemShop*> getItemsOnSale() {
    std::vector<ItemShop*> items;
    for (const auto& [id, item] : GameManager::getInstance()->getItems()) {
        if (item->getLevel() > 0) items.push_back(item);
    }
    // Stable, so items of one level keep the order in which the game lists them.
    std::ranges::stable_sort(items, {}, &ItemShop::getLevel);
    return items;
}

ItemShop* findItem(const std::string& name) {
    for (ItemShop* item : getItemsOnSale()) {
        if (item->getName() == name) return item;
    }
    throw std::runtime_error("nothing on sale is named " + name);
}

Kit pickBest(const std::vector<ItemShop*>& items) {
    std::vector<ItemShop*> worstFirst = items;
    // The last of a type to go in stays, so ascending order leaves the largest bonus. Of bonuses
    // 20, 50 and 50, the later 50 wins.
    std::ranges::stable_sort(worstFirst, {}, &ItemShop::getBonusMeter);
    Kit kit;
    for (ItemShop* item : worstFirst) {
        if (item->getType() != ItemShop::TYPE_WORLD) putIn(kit, item);
    }
    return kit;
}

Kit getBestKit(int level) {
    std::vector<ItemShop*> items = getItemsOnSale();
    std::erase_if(items, [level](const ItemShop* item) { return item->getLevel() > level; });
    return pickBest(items);
}

void putIn(Kit& kit, ItemShop* item) {
    // Removing first also means that an item already in the kit moves to the end and is not
    // doubled.
    std::erase_if(kit, [item](const ItemShop* other) { return other->getType() == item->getType(); });
    kit.push_back(item);
}

void wear(const Kit& kit) {
    GameManager& game = *GameManager::getInstance();
    // Takes off before putting on, and leaves alone what is already in the wanted state.
    for (ItemShop* item : getItemsOnSale()) {
        if (item->getState() == plumeo::ITEM_EQUIPPED && std::ranges::count(kit, item) == 0) game.unequipItem(item);
    }
    for (ItemShop* item : kit) {
        if (item->getState() != plumeo::ITEM_EQUIPPED) game.equipItem(item);
    }
}

}  // namespace balance
