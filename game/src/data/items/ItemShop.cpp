/*
 * Keeps the set of obstacles an item destroys and builds on it: isGoodItemPush asks canDestroy
 * about the obstacle that ended the run.
 */
#include "game/src/data/items/ItemShop.h"

#include "game/src/data/ColliderType.h"
#include "game/src/data/items/DataPushItem.h"

namespace plumeo {

void ItemShop::addColliderDestroyable(int colliderType) {
    // The range test counts on the signal, sewer and trash values lying next to each other in
    // ColliderType.
    if (colliderType >= COLLIDER_SIGNAL && colliderType <= COLLIDER_TRASH) m_destroyableColliders.insert(colliderType);
}

void ItemShop::addAllColliderDestroyable() {
    m_destroyableColliders = {COLLIDER_SIGNAL, COLLIDER_SEWER, COLLIDER_TRASH};
}

bool ItemShop::canDestroy(int colliderType) const {
    // For a cone the item's type alone decides; the set is not consulted.
    if (colliderType == COLLIDER_CONE) return m_type == TYPE_DOS || m_type == TYPE_FESSES || m_type == TYPE_COLLIDER;
    return m_destroyableColliders.contains(colliderType);
}

bool ItemShop::isGoodItemPush(const DataPushItem* data) const {
    return getState() == ITEM_LOCKED && m_type != TYPE_VARA && m_type != TYPE_WORLD && !m_isOffered &&
           m_level >= data->getLevelMinPushItem() && canDestroy(data->getColliderTypeKilledPlumeo());
}

}  // namespace plumeo
