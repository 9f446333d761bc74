/*
 * Links the run and the rest of the game in both directions. The run's reports arrive first: a
 * launch feeds the mission objectives, a flight called off resets the one-game ones, and an end is
 * settled and saved before the result screen is shown. The frame update advances the run, then
 * lets the missions look at its new state. The remaining methods pass a call on to the run or to
 * one of its parts and keep nothing themselves, so they need the run object to exist.
 */
#include "game/src/data/SaveGame.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/World.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/MissionManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/strategies/ItemPlumeo.h"

namespace plumeo {

// What the run tells the game.

void GameManager::runLaunched() {
    updateMissionsLaunch();
    countLaunch();
}

// Clears the progress of the one-game objectives, so that nothing gathered in the abandoned flight
// carries over into the next.
void GameManager::runCalledOff() {
    m_missions->resetMissionsOneGame();
}

// The figures are read again after the run is closed, so the reference must stay valid for the
// whole call.
void GameManager::runEnded(const RunFigures& figures) {
    {
        // One write for the whole end of the run, so that a kill keeps all of it or none.
        const SaveGame::Transaction transaction(m_saveGame);
        // Pay, closing and the lost life must stay inside these braces, because the transaction
        // lasts until the closing one.
        settleRun(figures.score);
        m_run->close();
        decreaseNumberOfLives();
    }
    // Runs once the transaction has ended, so telling the services and showing the screen are not
    // part of the save.
    closeRun(figures.score);
}

void GameManager::runChanged() {
    screenRequests().refresh();
}

// Turns what is equipped at launch into mission reports. A bird wearing a back item that is also a
// plus item, and one plain item, reports USEITEM_BACK once, USEITEM_SPECIALS once, then GAMES.
void GameManager::updateMissionsLaunch() {
    // A world without a launch objective has a null key and reports nothing.
    if (const char* key = rowOf(worldNamed(m_run->getWorldEquiped())).launchMission) updateMission(key);

    Vara& vara = *m_run->getVaraEquiped();
    if (vara.isSuperShoot()) {
        updateMission(MissionType::USESUPERSHOOT);
        ItemShop* item = getItem(vara.getId());
        // The cast gives null for an unknown id or an item that is not a consumable; then nothing
        // is used up, but the item is still passed on to be unequipped.
        if (auto* consumable = dynamic_cast<Consumable*>(item)) consumable->use();
        unequipItem(item);
    }

    for (int i = 0; i < m_run->getNumberPlumeoItemEquiped(); ++i) {
        const ItemPlumeo* worn = m_run->getPlumeoItemEquiped(i);
        if (worn->getType() == ItemShop::TYPE_DOS) updateMission(MissionType::USEITEM_BACK);
        // The worn object and the catalogue item are separate objects joined by their id, and the
        // lookup can give null, hence the test below.
        const ItemShop* item = getItem(worn->getId());
        if (item && item->isItemPlus()) updateMission(MissionType::USEITEM_SPECIALS);
    }
    // Comes last because this call also checks the missions, which then see the reports made
    // above.
    reportToMissions({MissionType::GAMES});
}

void GameManager::update(float dt) {
    // The run moves first, so the test below and the missions see the state after this frame,
    // including a flight that has just begun or ended.
    m_run->update(dt);
    // Between flights the figures are those of the last one, which must not count towards a new mission.
    if (m_run->isLaunched()) {
        updateMissionGame();
    } else {
        checkMissions();
    }
}

// The run's operations as the facade names them. The game's own code asks the run through `getRun`.

void GameManager::newGame() {
    m_run->newGame();
}

bool GameManager::launch(float velocityX, float velocityY) {
    return m_run->launch(velocityX, velocityY);
}

// Pay, the lost life and the result screens are not handled here but in `runEnded`.
void GameManager::endGame() {
    m_run->endGame();
}

bool GameManager::isInGame() const {
    return m_run->isInGame();
}

void GameManager::setIsInGame(bool isInGame) {
    m_run->setIsInGame(isInGame);
}

void GameManager::setStartPoint(engine::Point point) {
    m_run->setStartPoint(point);
}

void GameManager::setEndPoint(engine::Point point) {
    m_run->setEndPoint(point);
}

int GameManager::getScore() const {
    return m_run->getFigures().score;
}

int GameManager::getHeight() const {
    return m_run->getFigures().height;
}

int GameManager::getSpeed() const {
    return m_run->getFigures().speed;
}

float GameManager::getGroundPosition() const {
    return m_run->getGroundPosition();
}

bool GameManager::isBelowGround() const {
    return m_run->isBelowGround();
}

bool GameManager::isLaunched() const {
    return m_run->isLaunched();
}

bool GameManager::isGameOver() const {
    return m_run->isGameOver();
}

Collider* GameManager::getCollider() const {
    return m_run->getCollider();
}

void GameManager::destroyCollider() {
    m_run->destroyCollider();
}

// The first call reaches the run's holder of colliders, the second its bag, which is handed out by
// reference and not copied.
const Bag<Collider*>& GameManager::getColliders() const {
    return m_run->getColliders().getColliders();
}

const Bag<Scenery*>& GameManager::getSceneries() const {
    return m_run->getSceneries().getSceneries();
}

Player* GameManager::getPlayer() const {
    return m_run->getPlayer();
}

ColliderType GameManager::getLastCollider() const {
    return m_run->getLastCollider();
}

void GameManager::setLastCollider(ColliderType type) {
    m_run->setLastCollider(type);
}

void GameManager::addPlanToCamera(engine::Node* node, float depth, bool isForeground) {
    m_run->getCamera().addPlan(node, depth, isForeground);
}

void GameManager::addFixedPlanXToCamera(engine::Node* node, float depth) {
    m_run->getCamera().addFixedPlanX(node, depth);
}

void GameManager::resetCamera() {
    m_run->getCamera().reset();
}

void GameManager::clearCamera() {
    m_run->getCamera().clear();
}

// Goes to the run's background, unlike the plan operations above, which go to its camera.
void GameManager::repositionDecors(const Bag<Decor*>& decors) {
    m_run->getBackground().repositionDecors(decors);
}

void GameManager::addItem(ItemShop* item) {
    m_run->addItem(item);
}

void GameManager::removeItem(ItemShop* item) {
    m_run->removeItem(item);
}

void GameManager::equipVara(ItemShop* item) {
    m_run->equipVara(item);
}

void GameManager::removeVara() {
    m_run->removeVara();
}

Vara* GameManager::getVaraEquiped() const {
    return m_run->getVaraEquiped();
}

std::string GameManager::getWorldEquiped() const {
    return m_run->getWorldEquiped();
}

ItemPlumeo* GameManager::getPlumeoItemEquiped(int index) const {
    return m_run->getPlumeoItemEquiped(index);
}

int GameManager::getNumberPlumeoItemEquiped() const {
    return m_run->getNumberPlumeoItemEquiped();
}

void GameManager::applyItemsEffects(float dt) {
    m_run->applyItemsEffects(dt);
}

void GameManager::resetAllItemEquiped() {
    m_run->resetAllItemEquiped();
}

void GameManager::destroyAllItemEquiped() {
    m_run->destroyAllItemEquiped();
}

void GameManager::addCondition(const std::string& name) {
    m_run->addConditionState(name);
}

void GameManager::switchConditionState(const std::string& name) {
    m_run->switchConditionState(name);
}

bool GameManager::getCondition(const std::string& name) {
    return m_run->getCondition(name);
}

}  // namespace plumeo
