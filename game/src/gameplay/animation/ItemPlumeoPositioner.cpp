/*
 * Creates the bird's item containers and moves them to suit the frame on show. Transforms are
 * stored through `addPositionForFrame` and applied by `updateContainers`, which has to be given
 * the same frame object, because the pointer is the key.
 */
#include "game/src/gameplay/animation/ItemPlumeoPositioner.h"

#include "engine/src/scene/Sprite.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

ItemContainers createItemContainers(engine::Node* bird) {
    // In container order: the wing at 15 comes between the back at 10 and the head and feet at 20.
    constexpr int kZOrders[kItemContainerCount] = {10, 20, 20, -10, 15};

    ItemContainers containers;
    for (int index = 0; index < kItemContainerCount; ++index) {
        containers[index] = engine::make<engine::Sprite>();
        bird->addChild(containers[index], kZOrders[index]);
    }
    containers[kWingContainer]->setFrameNamed(DictionaryGame::PLUMEO_AILE);
    containers[kWingContainer]->setAnchorPoint({0, 1});
    return containers;
}

void ItemPlumeoPositioner::addPositionForFrame(engine::SpriteFrame* frame, int itemIndex, engine::Point point,
                                               float rotation) {
    // The pixel scale is applied once here, so `updateContainers` copies finished values. `at`
    // throws if `itemIndex` is not 0 to 4.
    m_transforms[frame].at(itemIndex) = {point * Scaler::PixelScale, rotation};
}

void ItemPlumeoPositioner::updateContainers(const ItemContainers& containers, engine::SpriteFrame* frame) const {
    const auto found = m_transforms.find(frame);
    if (found == m_transforms.end()) return;
    for (int index = 0; index < kItemContainerCount; ++index) {
        containers[index]->setPosition(found->second[index].position);
        containers[index]->setRotation(found->second[index].rotation);
    }
}

}  // namespace plumeo
