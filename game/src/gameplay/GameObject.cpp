/*
 * Gives a sprite its picture and place, starts animations on it, and answers where it is and
 * whether it overlaps another.
 */
#include "game/src/gameplay/GameObject.h"

#include "game/src/gameplay/animation/Animation.h"

namespace plumeo {

GameObject::GameObject(const std::string& frameName, float x, float y) {
    // Named with its class because a virtual call in a constructor does not reach an override.
    GameObject::addSprite(frameName, x, y);
}

void GameObject::addSprite(const std::string& frameName, float x, float y) {
    setFrameNamed(frameName);
    setPosition({x, y});
}

void GameObject::addSpriteWithFileName(const std::string& fileName, float x, float y) {
    setFile(fileName);
    setPosition({x, y});
}

void GameObject::runAnimation(Animation* animation) {
    if (animation) animation->runAnimation(this, /*force=*/false);
}

void GameObject::runForEverAnimation(Animation* animation) {
    // The loop count is written to the animation itself, and before it starts.
    if (animation) animation->setNumberOfLoops(Animation::kForever);
    runAnimation(animation);
}

bool GameObject::collidesWith(const GameObject* other) const {
    return engine::Rect{getPosition(), getContentSize()}.intersects({other->getPosition(), other->getContentSize()});
}

engine::Point GameObject::getPositionConsideringParent() const {
    return getParent() ? getPosition() + getParent()->getPosition() : getPosition();
}

}  // namespace plumeo
