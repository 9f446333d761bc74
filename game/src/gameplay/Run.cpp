/*
 * Ties one run together: it builds the bird, hands it to the camera, colliders, sceneries and
 * world, and passes input and frames on to them. launch starts a flight, endGame reports its
 * figures, and close or callOff clears it away. Equipment changes asked for during a flight are
 * queued, and clear carries them out when the flight is over. load must come before the bird is
 * used.
 */
#include "game/src/gameplay/Run.h"

#include <utility>

#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/GameSettings.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/animation/AnimationItemFactory.h"
#include "game/src/strategies/ItemPlumeo.h"
#include "game/src/utils/Sounds.h"

namespace plumeo {

Run::Run(RunReport& report, Wardrobe& wardrobe, MissionReporter& missions)
    : m_report(report),
      m_wardrobe(wardrobe),
      m_missions(missions),
      m_background(wardrobe),
      m_colliders(*this, wardrobe),
      m_launcher(*this, *this),
      m_strategies(wardrobe),
      m_world(*this, *this, missions) {}

Run::~Run() = default;

void Run::load() {
    m_player = engine::make<Player>(*this, *this, m_missions);
    GameSettings::getInstance()->load();
    AnimationItemFactory::registerAllAnimations();
    m_strategies.load(m_player);

    m_background.loadTarget(m_player);
    m_camera.loadTarget(m_player);
    m_colliders.loadTarget(m_player);
    m_sceneries.loadTarget(m_player);
    m_world.loadWorld(&m_colliders, m_player);
}

void Run::park() {
    m_player->setPosition({0, getGroundPosition()});
    m_player->setVisible(false);
}

// The course of a run.

void Run::setIsInGame(bool isInGame) {
    // Set before the clean-up, so that items queued for adding are not put on the bird while the
    // game is being left.
    m_isInGame = isInGame;
    if (isInGame) return;
    if (isLaunched()) {
        // A flight cannot end without its screen.
        callOff();
        m_player->endGame();
    }
    m_player->removeItems();
}

void Run::newGame() {
    if (isLaunched()) {
        // A popup covered the flight, which starts over.
        callOff();
        m_camera.reset();
    }
    m_world.setIsOver(false);
    // Must precede the bird's newGame, which puts on whatever is equipped at that moment.
    resetAllItemEquiped();
    m_player->newGame();
}

void Run::setStartPoint(engine::Point point) {
    m_launcher.setStartPoint(point);
}

void Run::setEndPoint(engine::Point point) {
    if (!isGameOver()) m_launcher.setEndPoint(point);
}

bool Run::launch(float velocityX, float velocityY) {
    // A refusal changes nothing: velocity and state stay as they are, no sound plays and
    // runLaunched is not reported.
    if (Player::IS_GHOST || !m_report.hasLife()) return false;

    m_player->setVelocity({velocityX, velocityY});
    m_player->setAnimationState(ANIM_LAUNCH);
    m_player->setState(PLAYER_FLYING);
    if (Player::IS_ELASTIQUE) playSound("elastique");
    playSound(m_vara.getSound());
    m_report.runLaunched();
    return true;
}

void Run::refreshScreen() {
    m_report.runChanged();
}

void Run::update(float dt) {
    m_world.update(dt);
    // Asked after the world step, so a flight that ends in that step moves nothing further.
    if (!isLaunched()) return;
    m_colliders.update(dt);
    m_sceneries.update(dt);
    m_camera.update();
}

void Run::endGame() {
    if (!isGameOver()) m_report.runEnded(getFigures());
}

RunFigures Run::getFigures() const {
    return {.score = m_world.getScore(), .height = m_world.getHeight(), .speed = m_world.getSpeed()};
}

void Run::close() {
    clear();
    m_player->endGame();
}

void Run::callOff() {
    clear();
    m_report.runCalledOff();
}

void Run::clear() {
    m_sceneries.reset();
    m_launcher.reset();
    m_world.setIsOver(true);
    m_colliders.reset();

    // isLaunched() must be false by now, or both methods would only queue the items again.
    // Removals go first: swapping a vara in flight can queue the old one's removal and the new
    // one's adding, and in the other order removeVara would take off the new one.
    for (ItemShop* item : std::exchange(m_itemsToRemove, {})) removeItem(item);
    for (ItemShop* item : std::exchange(m_itemsToAdd, {})) addItem(item);
}

// What is worn.

void Run::addItem(ItemShop* item) {
    const int type = item->getType();
    if (isLaunched()) {
        m_itemsToAdd.push_back(item);
    } else if (type <= ItemShop::TYPE_FESSES) {
        m_strategies.addPlumeoItemsEquiped(item);
        if (m_isInGame && !isGameOver()) m_player->initItems();
    } else if (type == ItemShop::TYPE_VARA) {
        equipVara(item);
    } else if (type == ItemShop::TYPE_WORLD) {
        m_background.equipWorld(item);
        m_colliders.changeToWorld(item->getName());
        m_sceneries.changeToWorld(item->getName());
    } else {
        m_colliders.addItem(item);
    }
}

void Run::removeItem(ItemShop* item) {
    const int type = item->getType();
    if (isLaunched()) {
        // An item added and then removed in the same flight cancels out; otherwise the removal
        // waits for clear.
        if (std::erase(m_itemsToAdd, item) == 0) m_itemsToRemove.push_back(item);
    } else if (type <= ItemShop::TYPE_FESSES) {
        for (int i = 0; i < getNumberPlumeoItemEquiped(); ++i) {
            // Taken off the bird before the strategies drop it, while the list still holds it.
            if (getPlumeoItemEquiped(i)->getId() == item->getId()) m_player->removeItem(getPlumeoItemEquiped(i));
        }
        m_strategies.removePlumeoItemsEquiped(item);
    } else if (type == ItemShop::TYPE_VARA) {
        removeVara();
    } else if (type == ItemShop::TYPE_WORLD) {
        m_background.unequipWorld();
        // A name that is no world's stands for Earth.
        m_colliders.changeToWorld("Pour l'honneur !");
        m_sceneries.changeToWorld("Et la gloire !");
    } else {
        m_colliders.removeItem(item);
    }
}

void Run::equipVara(ItemShop* item) {
    // m_vara still names the old one here, so this must come before change. Choosing the same vara
    // again does not unequip it.
    if (item->getName() != m_vara.getName()) m_wardrobe.unequipItem(m_vara.getId());
    m_vara.change(item);
}

void Run::applyItemsEffects(float dt) {
    // The count and the item are read anew each turn, so the loop follows an update that shortens
    // the list.
    for (int i = 0; i < getNumberPlumeoItemEquiped(); ++i) getPlumeoItemEquiped(i)->update(dt);
}

}  // namespace plumeo
