/*
 * Carries out small one-step effects by changing the player, its flight context or, for the ghost,
 * a static flag shared by all players. The effects keep no progress between calls, so applying one
 * again simply repeats its step.
 */
#include "game/src/strategies/effects/StateEffects.h"

#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/obstacles/Collider.h"

namespace plumeo {
namespace {

PlayerDeadState getDeathBy(const Collider* collider) {
    // Without a collider the bird has met the ground itself. Types without a case of their own,
    // such as the cone, end the same way.
    if (!collider) return DEAD_ON_GROUND;
    switch (collider->getType()) {
        case COLLIDER_SEWER:
            return DEAD_IN_SEWER;
        case COLLIDER_TRASH:
            return DEAD_IN_TRASH;
        case COLLIDER_SIGNAL:
            return DEAD_BY_SIGNAL;
        default:
            return DEAD_ON_GROUND;
    }
}

}  // namespace

void SEColliderRemover::applyEffect(Player* player) {
    player->getFlight().destroyCollider();
}

void SEColliderRemoverSpecific::applyEffect(Player* player) {
    FlightContext& flight = player->getFlight();
    // The collider can be null, so it is tested before its type is read.
    if (flight.getCollider() && flight.getCollider()->getType() == m_colliderType) flight.destroyCollider();
}

void SEGameOver::applyEffect(Player* player) {
    // The cause is stored before the state changes, so whatever reacts to PLAYER_DYING can already
    // read it.
    player->setDeadState(getDeathBy(player->getFlight().getCollider()));
    player->setState(PLAYER_DYING);
}

void SEStateModifier::applyEffect(Player* player) {
    player->setState(m_state);
}

void SENaked::applyEffect(Player* player) {
    player->beNaked();
}

void SEGhost::applyEffect(Player*) {
    Player::IS_GHOST = true;
}

void SERepositionner::applyEffect(Player* player) {
    // The anchor's position is read at each application, so the bird follows an anchor that moves.
    player->setPosition(m_anchor->getPosition() + m_offset);
}

}  // namespace plumeo
