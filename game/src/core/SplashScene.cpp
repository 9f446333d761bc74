/*
 * Shows the logo growing on a white ground while other threads decode the pictures that come next,
 * then moves on to the loading scene.
 */
#include "game/src/core/SplashScene.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/core/Clock.h"
#include "engine/src/scene/ColorLayer.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/scene/Stage.h"
#include "game/src/core/LoadingScene.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

constexpr double kSecondsOnShow = 1;
constexpr float kSecondsToGrow = 0.5f;

}  // namespace

// The second is counted from here, not from onEnter(), so time spent before the scene is entered
// is part of it.
SplashScene::SplashScene()
    : m_logo(engine::Sprite::fromFile("splash/zembrol.png")), m_startTime(engine::monotonicTime()) {
    m_logo->setPosition(engine::viewSize().center());
    m_logo->setScale(0);
    m_logo->setRotation(-90);
    // Added before the logo, and so drawn behind it.
    addChild(engine::make<engine::ColorLayer>(engine::withAlpha(engine::kWhite)));
    addChild(m_logo);
    LoadingScene::fetchAhead();
}

void SplashScene::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
    m_logo->runAction(engine::scaleTo(kSecondsToGrow, Scaler::Scale));
}

void SplashScene::update(float) {
    // Compares clock times rather than adding up frame times, so the length on show does not
    // depend on the frame rate, except for the frame that ends it.
    if (engine::monotonicTime() - m_startTime <= kSecondsOnShow) return;
    unscheduleUpdate();
    engine::Stage::shared().showScene(LoadingScene::create());
}

}  // namespace plumeo
