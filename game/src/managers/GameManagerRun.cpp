#include "game/src/data/missions/MissionType.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

/// The simulation is not here yet: for now a run has a beginning and an end, and covers no ground.
struct GameManager::Run {
    bool isOver = true;
    bool isLaunched = false;
    Bag<Collider*> colliders;
    Bag<Scenery*> sceneries;
};

void GameManager::RunDeleter::operator()(Run* run) const {
    std::default_delete<Run>()(run);
}

GameManager::RunPointer GameManager::createRun() {
    return RunPointer(new Run);
}

void GameManager::loadRun() {}
void GameManager::parkPlayer() {}

void GameManager::newGame() {
    m_run->isOver = false;
}

bool GameManager::launch(float, float) {
    if (!hasLife()) return false;
    m_run->isLaunched = true;
    updateMissionsLaunch();
    countLaunch();
    return true;
}

void GameManager::updateMissionsLaunch() {
    updateMission(MissionType::GAMES);
    checkMissions();
}

void GameManager::update(float) {
    updateMissionGame();
}

void GameManager::endGame() {
    if (isGameOver()) return;
    settleRun();
    m_run->isLaunched = false;
    m_run->isOver = true;
    closeRun();
}

void GameManager::setIsInGame(bool isInGame) {
    m_isInGame = isInGame;
}

void GameManager::setStartPoint(engine::Point) {}
void GameManager::setEndPoint(engine::Point) {}
int GameManager::getScore() const {
    return 0;
}
int GameManager::getHeight() const {
    return 0;
}
int GameManager::getSpeed() const {
    return 0;
}
float GameManager::getGroundPosition() const {
    return 0;
}
bool GameManager::isBelowGround() const {
    return false;
}
bool GameManager::isLaunched() const {
    return m_run->isLaunched;
}
bool GameManager::isGameOver() const {
    return m_run->isOver;
}
Collider* GameManager::getCollider() const {
    return nullptr;
}
void GameManager::destroyCollider() {}
const Bag<Collider*>& GameManager::getColliders() const {
    return m_run->colliders;
}
const Bag<Scenery*>& GameManager::getSceneries() const {
    return m_run->sceneries;
}
Player* GameManager::getPlayer() const {
    return nullptr;
}

void GameManager::addPlanToCamera(engine::Node*, float, bool) {}
void GameManager::addFixedPlanXToCamera(engine::Node*, float) {}
void GameManager::resetCamera() {}
void GameManager::clearCamera() {}
void GameManager::repositionDecors(const Bag<Decor*>&) {}

void GameManager::addItem(ItemShop*) {}
void GameManager::removeItem(ItemShop*) {}
void GameManager::equipVara(ItemShop*) {}
void GameManager::removeVara() {}
Vara* GameManager::getVaraEquiped() const {
    return nullptr;
}
std::string GameManager::getWorldEquiped() const {
    return "earth";
}
ItemPlumeo* GameManager::getPlumeoItemEquiped(int) const {
    return nullptr;
}
int GameManager::getNumberPlumeoItemEquiped() const {
    return 0;
}
void GameManager::applyItemsEffects(float) {}
void GameManager::resetAllItemEquiped() {}
void GameManager::destroyAllItemEquiped() {}
void GameManager::addCondition(const std::string&) {}
void GameManager::switchConditionState(const std::string&) {}
bool GameManager::getCondition(const std::string&) {
    return false;
}

}  // namespace plumeo
