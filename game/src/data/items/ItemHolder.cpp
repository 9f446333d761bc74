/*
 * Writes one debug line per call and stores nothing; the item's name is read straight away, so a
 * null item is not allowed.
 */
#include "game/src/data/items/ItemHolder.h"

#include "engine/src/core/Log.h"
#include "game/src/data/items/ItemShop.h"

namespace plumeo {

void FakeItemHolder::addItem(ItemShop* item) {
    engine::logDebug("FakeItemHolder() > Adding Item %s", item->getName().c_str());
}

void FakeItemHolder::removeItem(ItemShop* item) {
    engine::logDebug("FakeItemHolder() > Removing Item %s", item->getName().c_str());
}

}  // namespace plumeo
