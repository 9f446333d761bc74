#include <utility>

#include "game/src/data/SaveGame.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/factories/AnimationItemFactory.h"
#include "game/src/gameplay/GameSettings.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/World.h"
#include "game/src/gameplay/WorldManager.h"
#include "game/src/gameplay/backdrop/BackgroundManager.h"
#include "game/src/gameplay/backdrop/SceneryManager.h"
#include "game/src/gameplay/camera/CameraManager.h"
#include "game/src/gameplay/launch/LauncherManager.h"
#include "game/src/gameplay/launch/Vara.h"
#include "game/src/gameplay/obstacles/ColliderManager.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/MissionManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/strategies/StrategiesManager.h"
#include "game/src/utils/Sounds.h"

namespace plumeo {

struct GameManager::Run {
    explicit Run(GameManager& game)
        : background(game), colliders(game, game), launcher(game, game), strategies(game), world(game, game, game) {}

    /// Null until the first load.
    engine::Ref<Player> player;
    Vara vara{nullptr};
    BackgroundManager background;
    CameraManager camera;
    ColliderManager colliders;
    LauncherManager launcher;
    SceneryManager sceneries;
    StrategiesManager strategies;
    WorldManager world;

    /// A flight ends with the equipment and in the world that it began with: what a cloud pull changes meanwhile
    /// waits here.
    std::vector<ItemShop*> itemsToRemove;
    std::vector<ItemShop*> itemsToAdd;
};

void GameManager::RunDeleter::operator()(Run* run) const {
    std::default_delete<Run>()(run);
}

GameManager::RunPointer GameManager::createRun() {
    return RunPointer(new Run(*this));
}

void GameManager::loadRun() {
    Run& run = *m_run;
    run.player = engine::make<Player>(*this, *this, *this);
    GameSettings::getInstance()->load();
    AnimationItemFactory::registerAllAnimations();
    run.strategies.load(run.player);

    run.background.loadTarget(run.player);
    run.camera.loadTarget(run.player);
    run.colliders.loadTarget(run.player);
    run.sceneries.loadTarget(run.player);
    run.world.loadWorld(&run.colliders, run.player);
}

void GameManager::parkPlayer() {
    getPlayer()->setPosition({0, getGroundPosition()});
    getPlayer()->setVisible(false);
}

// The course of a run.

void GameManager::setIsInGame(bool isInGame) {
    m_isInGame = isInGame;
    if (isInGame) return;
    if (isLaunched()) {
        // A flight cannot end without its screen, so it is called off.
        clearRun();
        m_missions->resetMissionsOneGame();
        getPlayer()->endGame();
    }
    getPlayer()->removeItems();
}

void GameManager::newGame() {
    if (isLaunched()) {
        // A popup covered the flight, which starts over.
        clearRun();
        m_missions->resetMissionsOneGame();
        resetCamera();
    }
    m_run->world.setIsOver(false);
    resetAllItemEquiped();
    getPlayer()->newGame();
}

void GameManager::setStartPoint(engine::Point point) {
    m_run->launcher.setStartPoint(point);
}

void GameManager::setEndPoint(engine::Point point) {
    // The game screen still takes touches while it leaves.
    if (!isGameOver()) m_run->launcher.setEndPoint(point);
}

bool GameManager::launch(float velocityX, float velocityY) {
    if (Player::IS_GHOST || !hasLife()) return false;

    Player* player = getPlayer();
    player->setVelocity({velocityX, velocityY});
    player->setAnimationState(ANIM_LAUNCH);
    player->setState(PLAYER_FLYING);
    if (Player::IS_ELASTIQUE) playSound("elastique");
    playSound(m_run->vara.getSound());
    updateMissionsLaunch();
    countLaunch();
    return true;
}

void GameManager::updateMissionsLaunch() {
    const World world = worldNamed(getWorldEquiped());
    if (world == World::Mars) updateMission(MissionType::GAMES_WORLD2);
    if (world == World::Year1900) updateMission(MissionType::GAMES_WORLD3);

    if (m_run->vara.isSuperShoot()) {
        updateMission(MissionType::USESUPERSHOOT);
        ItemShop* item = getItem(m_run->vara.getId());
        if (auto* consumable = dynamic_cast<Consumable*>(item)) consumable->use();
        unequipItem(item);
    }

    for (int i = 0; i < getNumberPlumeoItemEquiped(); ++i) {
        const ItemPlumeo* worn = getPlumeoItemEquiped(i);
        if (worn->getType() == ItemShop::TYPE_DOS) updateMission(MissionType::USEITEM_BACK);
        const ItemShop* item = getItem(worn->getId());
        if (item && item->isItemPlus()) updateMission(MissionType::USEITEM_SPECIALS);
    }
    reportToMissions({MissionType::GAMES});
}

void GameManager::refreshScreen() {
    ScreenManager::getInstance()->refresh();
}

void GameManager::update(float dt) {
    m_run->world.update(dt);
    if (isLaunched()) {
        m_run->colliders.update(dt);
        m_run->sceneries.update(dt);
        m_run->camera.update();
        // Between flights the figures are those of the last one, which must not count towards a new mission.
        updateMissionGame();
    } else {
        checkMissions();
    }
}

void GameManager::endGame() {
    if (isGameOver()) return;
    {
        // One write for the whole end of the run, so that a kill keeps all of it or none.
        const SaveGame::Transaction transaction(m_saveGame);
        settleRun();
        clearRun();
        getPlayer()->endGame();
        decreaseNumberOfLives();
    }
    closeRun();
}

void GameManager::clearRun() {
    m_run->sceneries.reset();
    m_run->launcher.reset();
    m_run->world.setIsOver(true);
    m_run->colliders.reset();

    for (ItemShop* item : std::exchange(m_run->itemsToRemove, {})) removeItem(item);
    for (ItemShop* item : std::exchange(m_run->itemsToAdd, {})) addItem(item);
}

// Where the run stands.

int GameManager::getScore() const {
    return m_run->world.getScore();
}

int GameManager::getHeight() const {
    return m_run->world.getHeight();
}

int GameManager::getSpeed() const {
    return m_run->world.getSpeed();
}

float GameManager::getGroundPosition() const {
    return m_run->world.getGroundPosition();
}

bool GameManager::isBelowGround() const {
    return m_run->world.isBelowGround();
}

bool GameManager::isLaunched() const {
    return m_run->launcher.isLaunched();
}

bool GameManager::isGameOver() const {
    return m_run->world.isOver();
}

Collider* GameManager::getCollider() const {
    return m_run->world.getCollider();
}

void GameManager::destroyCollider() {
    m_run->world.destroyCollider();
}

const Bag<Collider*>& GameManager::getColliders() const {
    return m_run->colliders.getColliders();
}

const Bag<Scenery*>& GameManager::getSceneries() const {
    return m_run->sceneries.getSceneries();
}

Player* GameManager::getPlayer() const {
    return m_run->player;
}

// The camera and the backdrop.

void GameManager::addPlanToCamera(engine::Node* node, float depth, bool isForeground) {
    m_run->camera.addPlan(node, depth, isForeground);
}

void GameManager::addFixedPlanXToCamera(engine::Node* node, float depth) {
    m_run->camera.addFixedPlanX(node, depth);
}

void GameManager::removePlanFromCamera(const engine::Node* node) {
    m_run->camera.removePlan(node);
}

void GameManager::resetCamera() {
    m_run->camera.reset();
}

void GameManager::clearCamera() {
    m_run->camera.clear();
}

void GameManager::repositionDecors(const Bag<Decor*>& decors) {
    m_run->background.repositionDecors(decors);
}

// What is equipped.

void GameManager::addItem(ItemShop* item) {
    const int type = item->getType();
    if (isLaunched()) {
        m_run->itemsToAdd.push_back(item);
    } else if (type <= ItemShop::TYPE_FESSES) {
        m_run->strategies.addPlumeoItemsEquiped(item);
        if (m_isInGame && !isGameOver()) getPlayer()->initItems();
    } else if (type == ItemShop::TYPE_VARA) {
        equipVara(item);
    } else if (type == ItemShop::TYPE_WORLD) {
        m_run->background.equipWorld(item);
        m_run->colliders.changeToWorld(item->getName());
        m_run->sceneries.changeToWorld(item->getName());
    } else {
        m_run->colliders.addItem(item);
    }
}

void GameManager::removeItem(ItemShop* item) {
    const int type = item->getType();
    if (isLaunched()) {
        if (std::erase(m_run->itemsToAdd, item) == 0) m_run->itemsToRemove.push_back(item);
    } else if (type <= ItemShop::TYPE_FESSES) {
        for (int i = 0; i < getNumberPlumeoItemEquiped(); ++i) {
            if (getPlumeoItemEquiped(i)->getId() == item->getId()) getPlayer()->removeItem(getPlumeoItemEquiped(i));
        }
        m_run->strategies.removePlumeoItemsEquiped(item);
    } else if (type == ItemShop::TYPE_VARA) {
        removeVara();
    } else if (type == ItemShop::TYPE_WORLD) {
        m_run->background.unequipWorld();
        // A name that is no world's stands for Earth.
        m_run->colliders.changeToWorld("Pour l'honneur !");
        m_run->sceneries.changeToWorld("Et la gloire !");
    } else {
        m_run->colliders.removeItem(item);
    }
}

void GameManager::equipVara(ItemShop* item) {
    if (item->getName() != m_run->vara.getName()) unequipItem(m_run->vara.getId());
    m_run->vara.change(item);
}

void GameManager::removeVara() {
    m_run->vara.unequip();
}

Vara* GameManager::getVaraEquiped() const {
    return &m_run->vara;
}

std::string GameManager::getWorldEquiped() const {
    return m_run->background.getWorldEquiped();
}

ItemPlumeo* GameManager::getPlumeoItemEquiped(int index) const {
    return m_run->strategies.getPlumeoItemEquiped(index);
}

int GameManager::getNumberPlumeoItemEquiped() const {
    return m_run->strategies.getNumberPlumeoItemEquiped();
}

void GameManager::applyItemsEffects(float dt) {
    for (int i = 0; i < getNumberPlumeoItemEquiped(); ++i) getPlumeoItemEquiped(i)->update(dt);
}

void GameManager::resetAllItemEquiped() {
    m_run->strategies.resetAllItemEquiped();
}

void GameManager::destroyAllItemEquiped() {
    m_run->strategies.destroyAllItemEquiped();
}

void GameManager::addCondition(const std::string& name) {
    m_run->strategies.addConditionState(name);
}

void GameManager::switchConditionState(const std::string& name) {
    m_run->strategies.switchConditionState(name);
}

bool GameManager::getCondition(const std::string& name) {
    return m_run->strategies.getCondition(name);
}

}  // namespace plumeo
