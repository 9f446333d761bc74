/*
 * Runs one frame of a flight in a fixed order: move the bird, find a hit, let the worn items act,
 * apply the hit, then the ground, then measure. The hit obstacle is shared through `m_collider`,
 * which lives for that one frame; an item that smashes it clears the pointer, and the hit then has
 * no effect on the bird. `loadWorld` and `setIsOver(false)` must both come before `update` does
 * anything.
 */
#include "game/src/gameplay/WorldManager.h"

#include <cmath>

#include "engine/src/scene/Stage.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/obstacles/ColliderManager.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

bool isUnderWay(PlayerState state) {
    return state != PLAYER_IDLE && state != PLAYER_DYING;
}

const char* missionTypeOfHit(ColliderType type) {
    switch (type) {
        case COLLIDER_CONE:
            return MissionType::HITCONE;
        case COLLIDER_SIGNAL:
            return MissionType::HITOBSTACLES_PANNEAU;
        case COLLIDER_SEWER:
            return MissionType::HITOBSTACLES_EGOUT;
        case COLLIDER_TRASH:
            return MissionType::HITOBSTACLES_POUBELLE;
        default:
            return nullptr;
    }
}

}  // namespace

WorldManager::WorldManager(RunControl& run, Equipment& equipment, MissionReporter& missions)
    : m_run(run), m_equipment(equipment), m_missions(missions), m_groundPosition(engine::viewSize().height / 6) {}

void WorldManager::loadWorld(ColliderManager* colliders, Player* player) {
    m_colliders = colliders;
    m_player = player;
}

void WorldManager::update(float dt) {
    if (m_isOver || !m_player) return;
    m_player->update(dt);
    if (!m_run.isLaunched()) return;

    // Read once, after the move: a bird that turns dead in the steps below does not end the run in
    // this frame.
    const PlayerState state = m_player->getState();
    if (isUnderWay(state)) {
        // The equipment acts between the hit and its effects, so that it can smash the obstacle in time.
        setCollider(m_colliders->checkCollisions());
        applyItemsEffects(dt);
        checkCollider();
        checkGroundPosition();
        m_player->endUpdate();
        // `setCollider` ignores null, so without this reset an old hit would be applied again in
        // the next frame.
        m_collider = nullptr;
    }
    // Measured before `endGame`, so the figures already include the last move when the run ends.
    updateData();
    if (state == PLAYER_DEAD) m_run.endGame();
}

bool WorldManager::isBelowGround() const {
    return m_player && m_player->getPositionY() <= m_groundPosition;
}

// The mission counts here, before the items act, so an obstacle that an item then smashes still
// counts as hit.
void WorldManager::setCollider(Collider* collider) {
    if (!collider) return;
    m_collider = collider;
    updateMissionCollider();
}

void WorldManager::destroyCollider() {
    if (!m_collider) return;
    m_collider->applyDestroyEffects();
    m_collider->destroy();
    m_collider = nullptr;
}

void WorldManager::updateMissionCollider() {
    if (const char* type = missionTypeOfHit(m_collider->getType())) m_missions.updateMission(type);
}

// Reads the state afresh, since the collision test has run since `update` read it.
void WorldManager::applyItemsEffects(float dt) {
    if (isUnderWay(m_player->getState())) m_equipment.applyItemsEffects(dt);
}

void WorldManager::checkCollider() {
    if (!m_collider) return;
    m_player->collide();
    m_collider->applyEffects(m_player);
    m_collider->destroy();
}

void WorldManager::checkGroundPosition() {
    if (isBelowGround() && m_player->getState() != PLAYER_DYING) m_player->bounce();
}

void WorldManager::updateData() {
    const engine::Point velocity = m_player->getVelocity();
    // Adds the two axes rather than taking the length: (600.7, -300.9) gives 600 + 300 = 900,
    // which at a pixel scale of 1 shows as 43.
    const float speed = std::trunc(std::abs(velocity.x)) + std::trunc(std::abs(velocity.y));
    m_speed = static_cast<int>(SPEED_COEFF * Scaler::PixelScale * speed);
    // Zero lies half a view from the left: with a view 480 wide, x = 1240 gives 1000 * 0.0108, cut
    // to 10.
    m_score = static_cast<int>((m_player->getPositionX() - engine::viewSize().width / 2) * SCORE_COEFF);
    m_height = static_cast<int>((m_player->getPositionY() - m_groundPosition) * HEIGHT_COEFF);
}

}  // namespace plumeo
