#include "game/src/gameplay/backdrop/BackgroundManager.h"

#include "game/src/data/items/ItemShop.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

void BackgroundManager::repositionDecors(const Bag<Decor*>& decors) const {
    if (m_repositioner) m_repositioner->repositionDecors(decors);
}

void BackgroundManager::equipWorld(ItemShop* item) {
    if (!item) return;
    if (m_world != item) GameManager::getInstance()->unequipItem(m_world);
    m_world = item;
}

std::string BackgroundManager::getWorldEquiped() {
    if (!m_world) GameManager::getInstance()->equipItem(kDefaultWorldId);
    return m_world ? m_world->getName() : "earth";
}

}  // namespace plumeo
