#include "game/src/core/MainScene.h"

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/render/BitmapFont.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "game/src/core/TimerManager.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenCatalogue.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/ResourcesFinder.h"

namespace plumeo {

MainScene::MainScene()
    : m_pullObservation(engine::NotificationCenter::shared().observe(qv::QVCloudConnector::kUserDataDidPullNotification,
                                                                     [this](engine::Object*) { reload(); })) {
    engine::SpriteFrameCache::shared().addAtlas(DictionaryGame::NAME_PLIST);
    engine::SpriteFrameCache::shared().addAtlas(DictionaryItems::NAME_PLIST);
    // Decoded now, behind the loading picture, rather than while the game screen slides in.
    engine::BitmapFont::get(ResourcesFinder::getFntFilePathNormal());
    engine::BitmapFont::get(ResourcesFinder::getFntFilePathSmall());

    GameManager::getInstance()->load();
    registerComponents();
    registerScreens(this);
    ScreenManager::getInstance()->startScreen<ScreenHomeLogo>();
}

void MainScene::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
}

void MainScene::onEnterFinished() {
    Scene::onEnterFinished();
    GameManager::getInstance()->login();
}

void MainScene::update(float dt) {
    ScreenManager::getInstance()->updateScreen(dt);
    TimerManager::getInstance()->checkTimer();
    GameManager::getInstance()->update(dt);
}

void MainScene::reload() {
    GameManager* game = GameManager::getInstance();
    game->loadWithSaveGame();
    if (game->isConnectedToFacebook()) game->payFirstConnectionGift();
    ScreenManager::getInstance()->refresh();
}

}  // namespace plumeo
