/*
 * Tracks the equipped world item and hands decor moves on to the repositioner, which exists only
 * while a target is loaded.
 */
#include "game/src/gameplay/backdrop/BackgroundManager.h"

#include "game/src/data/items/ItemShop.h"

namespace plumeo {

void BackgroundManager::repositionDecors(const Bag<Decor*>& decors) const {
    if (m_repositioner) m_repositioner->repositionDecors(decors);
}

void BackgroundManager::equipWorld(ItemShop* item) {
    if (!item) return;
    if (m_world != item) m_wardrobe.unequipItem(m_world);
    m_world = item;
}

std::string BackgroundManager::getWorldEquiped() {
    // m_world is read again below, because equipping may have set it through equipWorld; if it is
    // still null, the name falls back to "earth".
    if (!m_world) m_wardrobe.equipItem(kDefaultWorldId);
    return m_world ? m_world->getName() : "earth";
}

}  // namespace plumeo
