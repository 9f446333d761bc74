#include "game/src/components/world/BackgroundGroundAndSky.h"

#include <utility>

#include "engine/src/scene/Layer.h"
#include "engine/src/scene/Stage.h"
#include "game/src/components/world/GamesVara.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/backdrop/BackgroundFactory.h"
#include "game/src/gameplay/backdrop/Decor.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

constexpr int kVaraZOrder = 5;

}  // namespace

// The atlases are for Vara's bubble and her smoke.
BackgroundGroundAndSky::BackgroundGroundAndSky()
    : AtlasComponent({DictionaryCredits::NAME_PLIST, DictionaryMissions::NAME_PLIST}) {}

void BackgroundGroundAndSky::unloadCache() {
    AtlasComponent::unloadCache();
    if (m_factory) {
        m_factory->unload();
        m_unloaded = std::exchange(m_factory, nullptr);
    }
    m_decors.clear();
    GameManager::getInstance()->getRun().getCamera().removePlan(m_decorLayer);
    GameManager::getInstance()->getRun().getCamera().removePlan(m_movingSky);
}

engine::Layer* BackgroundGroundAndSky::create() {
    GameManager* game = GameManager::getInstance();
    auto* layer = engine::make<engine::Layer>();
    for (engine::Layer** child : {&m_fixedSky, &m_movingSky, &m_decorLayer}) {
        *child = engine::make<engine::Layer>();
        layer->addChild(*child);
    }
    prepare(game->getRun().getWorldEquiped());
    m_vara = GamesVara::create();
    // Or she would peek from behind the menus. The game screen asks for a refresh, which brings her out.
    m_vara->setVisible(game->getRun().isInGame());
    m_decorLayer->addChild(m_vara, kVaraZOrder);

    const float depth = 1 / Scaler::PixelScale;
    game->getRun().getCamera().addPlan(m_decorLayer, depth, /*isForeground=*/false);
    game->getRun().getCamera().addFixedPlanX(m_movingSky, depth);
    return layer;
}

void BackgroundGroundAndSky::prepare(const std::string& worldName) {
    const BackgroundFactory* factory = BackgroundFactory::of(worldNamed(worldName));
    if (factory == m_factory) {
        // A flight that starts over brings the camera back, and has left the decors far down the road.
        if (m_decorLayer->getPositionX() == 0 && m_decors.get(0)->getPositionX() != 0) placeDecors();
        return;
    }
    // The world painted before, still loaded or not, lets its picture go.
    const BackgroundFactory* previous = m_factory ? m_factory : std::exchange(m_unloaded, nullptr);
    if (previous && previous != factory) previous->leave();
    m_factory = factory;

    m_fixedSky->removeAllChildren();
    m_fixedSky->addChild(factory->createFixedSky());
    m_movingSky->removeAllChildren();
    m_movingSky->addChild(factory->createMovingSky());
    // The ground catches up with the bird a frame late. This strip sinks with it but never scrolls, so that no speed
    // can open a gap.
    m_movingSky->addChild(factory->createFixedGround());
    placeDecors();
    m_movingSky->addChild(factory->createHaze(m_decors.get(0)->getBoundingBox()));
}

void BackgroundGroundAndSky::placeDecors() {
    for (Decor* decor : m_decors) decor->removeFromParent();
    m_decors = m_factory->createBackground();
    m_decors.add(m_factory->createGround());
    for (Decor* decor : m_decors) m_decorLayer->addChild(decor);
}

void BackgroundGroundAndSky::refresh() {
    GameManager* game = GameManager::getInstance();
    if (game->getRun().isLaunched()) return;
    m_vara->setVisible(game->getRun().isInGame());
    m_vara->showEquipped();
    prepare(game->getRun().getWorldEquiped());
}

void BackgroundGroundAndSky::updateScreen(float dt) {
    if (m_vara->isVisible()) m_vara->updateSmokeAndText(dt);
    GameManager::getInstance()->getRun().getBackground().repositionDecors(m_decors);

    // Filling the whole view is costly, so the fixed sky waits until the top of the moving one draws near.
    const float climb = -m_movingSky->getPositionY() / engine::viewSize().height;
    m_fixedSky->setVisible(climb > BackgroundFactory::kMovingSkyHeight / 2);
}

}  // namespace plumeo
