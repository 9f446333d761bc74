/*
 * Plays a frame in a fixed order, with the scene change after all updates and the pending releases
 * last.
 */
#include "engine/src/scene/Stage.h"

#include <algorithm>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/scene/Scene.h"

namespace engine {

Stage& Stage::shared() {
    static auto& instance = *new Stage;
    return instance;
}

void Stage::showScene(Scene* scene) {
    m_nextScene = scene;
    // A separate flag, because a null scene is a valid request too.
    m_isChangingScene = true;
}

void Stage::step(float dt) {
    if (!m_isPaused) {
        dt = std::clamp(dt, 0.f, kLongestFrame);
        Bridge::shared().deliverAnswers();
        m_actionScheduler.update(dt);
        Scheduler::shared().update(dt);
    }
    // Runs even while paused. The flag is cleared first, so that a request made in the new scene's
    // onEnter waits for the next step.
    if (std::exchange(m_isChangingScene, false)) changeScene();
    Object::releasePending();
}

void Stage::changeScene() {
    if (m_scene) {
        m_scene->onExit();
        m_scene->forEachInTree(&Node::stopAllActions);
    }
    m_scene = std::exchange(m_nextScene, nullptr);
    if (m_scene) {
        m_scene->onEnter();
        m_scene->onEnterFinished();
    }
}

void Stage::resetForTests() {
    showScene(nullptr);
    changeScene();
    *this = Stage();
}

void Stage::draw() {
    if (m_scene) m_scene->visit({});
}

}  // namespace engine
