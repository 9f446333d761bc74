/*
 * Keeps the equipment that the bird wears, at most one item per body type, along with the equipped
 * vara and the conditions raised during a run. Equipping builds the item through ItemFactory, and
 * conflicts are settled through the wardrobe. load must come first, as it supplies the player used
 * for adding and removing.
 */
#include "game/src/strategies/StrategiesManager.h"

#include <algorithm>

#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/RunContext.h"
#include "game/src/strategies/ItemFactory.h"
#include "game/src/strategies/ItemPlumeo.h"

namespace plumeo {
namespace {

constexpr int kDefaultVaraId = 994;

}  // namespace

void StrategiesManager::load(Player* player) {
    m_player = player;
    m_items.reserve(kBodySlots);
}

void StrategiesManager::reset() {
    // The names stay in the map and only their flags are lowered.
    for (auto& [name, isRaised] : m_conditions) isRaised = false;
}

ItemPlumeo* StrategiesManager::getPlumeoItemEquiped(int index) const {
    return index >= 0 && index < getNumberPlumeoItemEquiped() ? m_items[index].get() : nullptr;
}

void StrategiesManager::addPlumeoItemsEquiped(ItemShop* shopItem) {
    if (!shopItem) return;
    // An item that is equipped twice replaces itself, and stays equipped.
    removePlumeoItemsEquiped(shopItem);

    const auto rival = std::ranges::find(m_items, shopItem->getType(), &ItemPlumeo::getType);
    // The iterator is not used after this call, since unequipping may change m_items.
    if (rival != m_items.end()) m_wardrobe.unequipItem((*rival)->getId());
    m_items.emplace_back(ItemFactory(m_player, m_wardrobe).create(shopItem->getName()));
}

void StrategiesManager::removePlumeoItemsEquiped(ItemShop* shopItem) {
    if (!shopItem) return;
    const auto found = std::ranges::find(m_items, shopItem->getId(), &ItemPlumeo::getId);
    if (found == m_items.end()) return;

    // Done while the slot still holds the item. The last item then fills the gap, so [A, B, C]
    // without A becomes [C, B], and an index is not stable across removals.
    m_player->removeItem(*found);
    *found = m_items.back();
    m_items.pop_back();
}

void StrategiesManager::destroyAllItemEquiped() {
    for (ItemPlumeo* item : m_items) item->destroy();
}

void StrategiesManager::resetAllItemEquiped() {
    reset();
    for (ItemPlumeo* item : m_items) item->reset();
}

ItemShop* StrategiesManager::getVaraEquiped() {
    // Relies on the wardrobe answering through equipVara, which is what sets m_vara; otherwise
    // null is returned.
    if (!m_vara) m_wardrobe.equipItem(kDefaultVaraId);
    return m_vara;
}

void StrategiesManager::equipVara(ItemShop* vara) {
    if (!vara) return;
    // Equipping the same vara again skips this, so it does not unequip itself.
    if (m_vara && m_vara->getId() != vara->getId()) m_wardrobe.unequipItem(m_vara);
    m_vara = vara;
}

}  // namespace plumeo
