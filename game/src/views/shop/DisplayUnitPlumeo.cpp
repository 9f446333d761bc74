/*
 * Shows a bird that wears the previewed item and pecks at intervals. Each body place has a
 * container sprite; the item's picture hangs in one of them, and showFrame moves the containers
 * along with the bird's frame, so that the item follows the pecking.
 */
#include "game/src/views/shop/DisplayUnitPlumeo.h"

#include "engine/src/core/Random.h"
#include "engine/src/render/SpriteFrame.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/animation/PlumeoAnimationFactory.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {

namespace {

constexpr float kSecondsBetweenPecking = 2;
constexpr int kFewestPecks = 4;
constexpr int kMostPecks = 7;

}  // namespace

DisplayUnitPlumeo::DisplayUnitPlumeo()
    : m_containers(createItemContainers(this)),
      m_idleFrame(PlumeoAnimationFactory::createSpriteFrame(DictionaryGame::PLUMEO_IDLE)) {
    m_eating = PlumeoAnimationFactory::createPlumeoEatingAnimation(this);
    m_eating->addCallback(this);
    showFrame(m_idleFrame);
}

void DisplayUnitPlumeo::addDisplayUnitItem(ItemShop* item) {
    undress();
    ItemDisplayUnitPlumeo* picture = m_itemFactory.create(item->getName());
    // The type serves as the index into the containers, so one outside the range must stop here.
    // The bird is already undressed by then.
    if (picture->getType() < ItemShop::TYPE_DOS || picture->getType() > ItemShop::TYPE_FESSES) return;

    engine::Sprite* container = m_containers[picture->getType()];
    picture->setPosition(container->getContentSize().center());
    container->addChild(picture);
    m_shownItem = picture;
}

void DisplayUnitPlumeo::removeDisplayUnitItem(ItemShop* item) {
    // Compares types, not items: removing any item of the same place undresses the bird.
    if (m_shownItem && m_shownItem->getType() == item->getType()) undress();
}

void DisplayUnitPlumeo::undress() {
    if (const auto picture = std::exchange(m_shownItem, nullptr)) picture->removeFromParent();
}

void DisplayUnitPlumeo::updateDisplay(float dt) {
    if (m_eating->isRunning()) {
        // The frame is shown before the animation advances, so that its first frame is seen too.
        showFrame(m_eating->getCurrentFrame());
        m_eating->updateAnimation(dt);
    } else {
        showFrame(m_idleFrame);
    }

    m_secondsSincePecking += dt;
    if (m_secondsSincePecking >= kSecondsBetweenPecking) {
        // Draws 0 to 3 on top of 4, hence 4 to 7 pecks. The two seconds run from one start to the
        // next, not from the end of the pecking.
        m_eating->initAnimation(kFewestPecks + engine::randomBelow(kMostPecks - kFewestPecks + 1), /*pingPong=*/false);
        m_secondsSincePecking = 0;
    }
}

void DisplayUnitPlumeo::showFrame(engine::SpriteFrame* frame) {
    setFrame(frame);
    m_positioner.updateContainers(m_containers, frame);
}

void DisplayUnitPlumeo::addPositionForFrame(engine::SpriteFrame* frame, int itemIndex, engine::Point point,
                                            float rotation) {
    // Turns the y axis over: a y of 30 becomes the picture's height less 30.
    m_positioner.addPositionForFrame(frame, itemIndex, {point.x, kPlumeoPictureHeight - point.y}, rotation);
}

}  // namespace plumeo
