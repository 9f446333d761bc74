/*
 * Wraps the frames in a single action, which is rebuilt when the loop count changes and otherwise
 * reused by each run, so starting it on a node first stops it where it last played.
 */
#include "game/src/gameplay/animation/Animation.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/actions/FrameAnimation.h"
#include "engine/src/scene/Node.h"

namespace plumeo {

Animation::Animation(engine::FrameAnimation* frames) : m_frames(frames) {
    refreshAnimation();
}

void Animation::runAnimation(engine::Node* node, bool force) {
    if (!node || (node->getNumberOfRunningActions() > 0 && !force)) return;
    stop();
    // Without this, a forced run would play alongside the node's other actions.
    node->stopAllActions();
    node->runAction(m_action);
}

void Animation::stop() {
    m_action->stop();
}

void Animation::setNumberOfLoops(unsigned loops) {
    if (loops == kForever) return refreshNeverEndingAnimation();
    m_frames->setLoops(loops);
    refreshAnimation();
}

void Animation::refreshAnimation() {
    m_action = engine::animate(m_frames);
}

void Animation::refreshNeverEndingAnimation() {
    m_action = engine::repeatForever(engine::animate(m_frames));
}

}  // namespace plumeo
