/*
 * Gives the shop's previews their pictures: each kind of unit starts with a default frame and
 * swaps it for the item's, found by name in the loaded atlases.
 */
#include "game/src/views/shop/DisplayUnit.h"

#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/components/world/DictionaryVaras.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/obstacles/SpecificColliderFactory.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {

namespace {

// The world's name is part of the frame's name: "earth" gives "menu_shop/display_unit_earth.png".
// An item's name must therefore match its picture's.
std::string getWorldFrame(const std::string& world) {
    return "menu_shop/display_unit_" + world + ".png";
}

}  // namespace

void DisplayUnit::addSprite(const std::string& frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().findFrame(frameName)) setFrame(frame);
}

DisplayUnitVara::DisplayUnitVara() {
    addSprite(DictionaryVaras::getVaraFrame());
    setScale(0.5f);
}

void DisplayUnitVara::addDisplayUnitItem(ItemShop* item) {
    addSprite(DictionaryVaras::getSpecificVaraFrame(item));
}

void DisplayUnitVara::removeDisplayUnitItem(ItemShop*) {
    // Looking up a character of the second atlas has unloaded this one.
    engine::SpriteFrameCache::shared().addAtlas(DictionaryVaras::NAME_PLIST);
    // Must follow the loading above, or the frame might not be found and the item's picture would
    // stay.
    addSprite(DictionaryVaras::getVaraFrame());
}

DisplayUnitCollider::DisplayUnitCollider() {
    addSprite("game/plot_idle.png");
    setScale(0.75f);
}

void DisplayUnitCollider::addDisplayUnitItem(ItemShop* item) {
    // Loaded before the lookup, since addSprite ignores a frame that is not in the cache.
    engine::SpriteFrameCache::shared().addAtlas(DictionarySpecificCollider::NAME_PLIST);
    addSprite(SpecificColliderFactory::getSpriteFrameOfSpecificCollider(item->getName()));
}

DisplayUnitWorld::DisplayUnitWorld() {
    addSprite(getWorldFrame("earth"));
}

void DisplayUnitWorld::addDisplayUnitItem(ItemShop* item) {
    addSprite(getWorldFrame(item->getName()));
}

}  // namespace plumeo
