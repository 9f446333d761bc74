#include "game/src/core/MainScene.h"

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/render/BitmapFont.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/render/TextureCache.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "game/src/components/backgrounds/Backgrounds.h"
#include "game/src/components/backgrounds/Effects.h"
#include "game/src/components/world/DictionaryVaras.h"
#include "game/src/core/ScreenCatalogue.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/backdrop/BackgroundFactory.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/ResourcesFinder.h"
#include "game/src/utils/TimerManager.h"

namespace plumeo {

namespace {

/// The atlases of the set-up and of the home screen, whatever the save holds. Those of the world and of Vara's
/// outfit follow the save, which is not read yet, and so decode in turn.
constexpr const char* kStartAtlases[] = {
    DictionaryGame::NAME_PLIST,     DictionaryItems::NAME_PLIST, DictionaryCredits::NAME_PLIST,
    DictionaryMissions::NAME_PLIST, DictionaryMenu::NAME_PLIST,  DictionaryItemsIcons::NAME_PLIST,
    DictionaryMenuShop::NAME_PLIST,
};

/// The largest pictures of the first run beyond those: the game screen's atlases (the packs share one of them), and
/// the backdrop and the rays of the result screens and the popups. They decode once the home screen is shown, so that
/// the first visit to those screens decodes nothing; each is held as a picture until that visit.
constexpr const char* kFirstRunAtlases[] = {DictionaryComponents::NAME_PLIST, DictionarySpecificCollider::NAME_PLIST};
constexpr const char* kFirstRunPictures[] = {BackgroundBlueStar::kStarPicture, EffectLight::kPicture};

}  // namespace

void MainScene::fetchAhead() {
    for (const char* atlas : kStartAtlases) engine::SpriteFrameCache::shared().fetchAhead(atlas);
    engine::BitmapFont::fetchAhead(ResourcesFinder::getFntFilePathNormal());
    engine::BitmapFont::fetchAhead(ResourcesFinder::getFntFilePathSmall());
}

MainScene::MainScene()
    : m_pullObservation(engine::NotificationCenter::shared().observe(qv::QVCloudConnector::kUserDataDidPullNotification,
                                                                     [this](engine::Object*) { reload(); })) {
    engine::SpriteFrameCache::shared().addAtlas(DictionaryGame::NAME_PLIST);
    engine::SpriteFrameCache::shared().addAtlas(DictionaryItems::NAME_PLIST);
    // Made now, behind the loading picture, rather than while the game screen slides in.
    engine::BitmapFont::get(ResourcesFinder::getFntFilePathNormal());
    engine::BitmapFont::get(ResourcesFinder::getFntFilePathSmall());

    GameManager* game = GameManager::getInstance();
    game->load();
    // Now that the save has said which world and outfit the home screen shows, those decode while the screens are
    // made.
    BackgroundFactory::of(worldNamed(game->getRun().getWorldEquiped()))->fetchAhead();
    DictionaryVaras::fetchAhead(game->getRun().getVaraEquiped());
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
    // Not sooner: threads that fault in new pages slow those of the set-up.
    for (const char* atlas : kFirstRunAtlases) engine::SpriteFrameCache::shared().fetchAhead(atlas);
    for (const char* picture : kFirstRunPictures) engine::TextureCache::shared().fetchAhead(picture);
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
