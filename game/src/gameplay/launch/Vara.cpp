/*
 * Fills in the whole character from a shop item, or from the defaults when there is none, so a
 * change leaves nothing of the previous one.
 */
#include "game/src/gameplay/launch/Vara.h"

#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/launch/VaraFactory.h"

namespace plumeo {

void Vara::create(const ItemShop* item) {
    m_name = item ? item->getName() : kDefaultName;
    m_level = item ? item->getLevel() : 0;
    m_id = item ? item->getId() : kDefaultId;
    // The name must be set by now, as it is the key for both lookups.
    m_multiplier = VaraFactory::getInstance()->getMultiplicateur(m_name);
    m_sound = VaraFactory::getInstance()->getSound(m_name);
}

}  // namespace plumeo
