/*
 * Shows the title picture, then gives way to the main scene at its first update. The main scene's
 * constructor does the loading, so that update lasts as long as the set-up.
 */
#include "game/src/core/LoadingScene.h"

#include "engine/src/render/TextureCache.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/scene/Stage.h"
#include "game/src/core/MainScene.h"
#include "game/src/utils/ResourcesFinder.h"

namespace plumeo {

namespace {

constexpr const char* kPicture = "splash/splash_plumeo.png";

}  // namespace

void LoadingScene::fetchAhead() {
    engine::TextureCache::shared().fetchAhead(kPicture);
    engine::TextureCache::shared().fetchAhead(ResourcesFinder::getTitlePicture());
    MainScene::fetchAhead();
}

LoadingScene::LoadingScene() {
    // Nothing, when the logo has done it.
    fetchAhead();
    engine::Sprite* picture = engine::Sprite::fromFile(kPicture);
    const engine::Size size = picture->getContentSize();
    picture->setPosition(engine::viewSize().center());
    // Fills the height of the view, and the width follows in proportion. The test avoids a
    // division by zero for a picture without a height.
    if (size.height > 0) picture->setScale(engine::viewSize().height / size.height);
    addChild(picture);

    engine::Sprite* title = engine::Sprite::fromFile(ResourcesFinder::getTitlePicture());
    // These are the picture's own coordinates, before scaling, so the title follows its scale. In
    // a picture of 1920 by 1080 this is about (610, 835).
    title->setPosition(size.at(0.3177f, 0.7731f));
    picture->addChild(title);
}

void LoadingScene::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
}

void LoadingScene::update(float) {
    // Stops the updates first, so that no later one makes a second main scene.
    unscheduleUpdate();
    engine::Stage::shared().showScene(MainScene::create());
}

}  // namespace plumeo
