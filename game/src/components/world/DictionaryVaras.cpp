/*
 * Chooses between the two atlases of launcher characters by level and name, and builds the frame
 * name with the matching folder. Loading ahead and looking up share one rule, so the atlas decoded
 * early is the one that the lookup adds. A lookup may unload the atlas behind a name returned
 * earlier.
 */
#include "game/src/components/world/DictionaryVaras.h"

#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/launch/Vara.h"

namespace plumeo {

namespace {

bool isInSecondAtlas(int level, const std::string& name) {
    return level >= DictionaryVaras::mLevelBeforeNewAtlas || name == Vara::kSuperName;
}

}  // namespace

void DictionaryVaras::fetchAhead(const Vara* vara) {
    if (!vara) return;
    // The qualifier is needed, as the local of the same name hides the function.
    const bool isInSecondAtlas = plumeo::isInSecondAtlas(vara->getLevel(), vara->getName());
    engine::SpriteFrameCache::shared().fetchAhead(isInSecondAtlas ? NAME_PLIST_2 : NAME_PLIST);
}

// Level 20 gives the folder "varas/" and level 21 gives "varas_2/". The super name gives
// "varas_2/" at any level, so getSuperVaraFrame() can pass 0.
std::string DictionaryVaras::getFrame(int level, const std::string& name) {
    const bool isInSecondAtlas = plumeo::isInSecondAtlas(level, name);
    engine::SpriteFrameCache::shared().removeAtlas(isInSecondAtlas ? NAME_PLIST : NAME_PLIST_2);
    engine::SpriteFrameCache::shared().addAtlas(isInSecondAtlas ? NAME_PLIST_2 : NAME_PLIST);
    return (isInSecondAtlas ? "varas_2/" : "varas/") + name + ".png";
}

std::string DictionaryVaras::getSpecificVaraFrame(const Vara* vara) {
    return getFrame(vara->getLevel(), vara->getName());
}

std::string DictionaryVaras::getSpecificVaraFrame(const ItemShop* item) {
    return getFrame(item->getLevel(), item->getName());
}

std::string DictionaryVaras::getSuperVaraFrame() {
    return getFrame(0, Vara::kSuperName);
}

}  // namespace plumeo
