/*
 * Keeps one shared animation per name and starts it on whichever node is passed in. Running an
 * animation and setting its loops both go through `getAnimation`, whose null for an unknown name
 * turns them into no-ops.
 */
#include "game/src/gameplay/animation/AnimationManager.h"

namespace plumeo {

void AnimationManager::registerAnimation(const std::string& name, Animation* animation) {
    m_animations[name] = animation;
}

void AnimationManager::unregisterAnimation(const std::string& name) {
    m_animations.erase(name);
}

Animation* AnimationManager::getAnimation(const std::string& name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second.get();
}

void AnimationManager::runAnimation(const std::string& name, engine::Node* node) {
    if (Animation* animation = getAnimation(name)) animation->runAnimation(node);
}

void AnimationManager::runRepeatForeverAnimation(const std::string& name, engine::Node* node) {
    // The count goes to the shared animation rather than to this one run, so it has to be set
    // before the run starts.
    setNumberOfLoopsForAnimation(name, Animation::kForever);
    runAnimation(name, node);
}

void AnimationManager::setNumberOfLoopsForAnimation(const std::string& name, unsigned loops) {
    if (Animation* animation = getAnimation(name)) animation->setNumberOfLoops(loops);
}

}  // namespace plumeo
