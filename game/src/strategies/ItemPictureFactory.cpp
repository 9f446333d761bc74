/*
 * Gives an item its sprite and its anchor point, both taken from its XML element.
 */
#include "game/src/strategies/ItemPictureFactory.h"

#include "engine/src/render/SpriteFrameCache.h"
#include "framework/src/utils/Strings.h"
#include "game/src/gameplay/GameObject.h"
#include "game/src/strategies/Parameters.h"

namespace plumeo {

void ItemPictureFactory::initPicture(GameObject* item, pugi::xml_node element) {
    const std::string frameName = qv::createWithFormat("items/item_%s.png", element.attribute("id").as_string());
    // Without a matching frame the item simply gets no sprite.
    if (engine::SpriteFrameCache::shared().findFrame(frameName)) item->addSprite(frameName.c_str(), 0, 0);
}

void ItemPictureFactory::initAnchor(GameObject* item, pugi::xml_node element) {
    const pugi::xml_node anchor = element.child("Anchor");
    // The file measures y from the top and the anchor from the bottom, hence the subtraction: x 30
    // of width 120 and y 20 of height 80 give (0.25, 0.75). Without an Anchor element the result
    // is (0, 1).
    item->setAnchorPoint({readFloat(anchor, "x") / readFloat(anchor, "width", 1),
                          1 - readFloat(anchor, "y") / readFloat(anchor, "height", 1)});
}

}  // namespace plumeo
