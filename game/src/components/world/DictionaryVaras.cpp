#include "game/src/components/world/DictionaryVaras.h"

#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/launch/Vara.h"

namespace plumeo {

std::string DictionaryVaras::getFrame(int level, const std::string& name) {
    const bool isInSecondAtlas = level >= mLevelBeforeNewAtlas || name == Vara::kSuperName;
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
