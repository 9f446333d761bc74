#include "game/src/strategies/StrategiesManager.h"

#include <algorithm>

#include "game/src/data/items/ItemShop.h"
#include "game/src/factories/ItemFactory.h"
#include "game/src/gameplay/Player.h"
#include "game/src/managers/GameManager.h"
#include "game/src/strategies/ItemPlumeo.h"

namespace plumeo {
namespace {

constexpr int kDefaultVaraId = 994;

}  // namespace

void StrategiesManager::load() {
    m_items.reserve(GameManager::getInstance()->getNumberPlumeoItemEquipable());
}

void StrategiesManager::reset() {
    for (auto& [name, isRaised] : m_conditions) isRaised = false;
}

ItemPlumeo* StrategiesManager::getPlumeoItemEquiped(int index) const {
    return index >= 0 && index < getNumberPlumeoItemEquiped() ? m_items[index].get() : nullptr;
}

void StrategiesManager::addPlumeoItemsEquiped(ItemShop* shopItem) {
    if (!shopItem) return;
    // An item that is equipped twice replaces itself, and stays equipped.
    removePlumeoItemsEquiped(shopItem);

    GameManager* game = GameManager::getInstance();
    const auto rival = std::ranges::find(m_items, shopItem->getType(), &ItemPlumeo::getType);
    if (rival != m_items.end()) game->unequipItem((*rival)->getId());
    m_items.emplace_back(ItemFactory(game->getPlayer()).create(shopItem->getName()));
}

void StrategiesManager::removePlumeoItemsEquiped(ItemShop* shopItem) {
    if (!shopItem) return;
    const auto found = std::ranges::find(m_items, shopItem->getId(), &ItemPlumeo::getId);
    if (found == m_items.end()) return;

    GameManager::getInstance()->getPlayer()->removeItem(*found);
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
    if (!m_vara) GameManager::getInstance()->equipItem(kDefaultVaraId);
    return m_vara;
}

void StrategiesManager::equipVara(ItemShop* vara) {
    if (!vara) return;
    if (m_vara && m_vara->getId() != vara->getId()) GameManager::getInstance()->unequipItem(m_vara);
    m_vara = vara;
}

}  // namespace plumeo
