/*
 * Changes the bird's velocity, state or rotation each time an effect is applied. The effects write
 * straight to the player and keep nothing between calls but their settings, so a change repeated
 * over several frames compounds. Some act only in one state, and the state that they set can shut
 * out their next application.
 */
#include "game/src/strategies/effects/MotionEffects.h"

#include <cmath>

#include "game/src/gameplay/Player.h"

namespace plumeo {
namespace {

bool isSlidingFasterThan(const Player* player, float speed) {
    return player->getState() == PLAYER_SLIDING && player->getVelocityX() > speed;
}

void accelerate(Player* player, engine::Point change) {
    player->setVelocityX(player->getVelocityX() + change.x);
    player->setVelocityY(player->getVelocityY() + change.y);
}

}  // namespace

void SEBounce::applyEffect(Player* player) {
    if (player->getState() != PLAYER_FLYING) return;
    player->setVelocityX(player->getVelocityX() * m_factor.x);
    // The absolute value sends the bird up whichever way it was moving: with a factor of 0.5, a
    // fall at -200 becomes a climb at 100.
    player->setVelocityY(std::abs(player->getVelocityY() * m_factor.y));
}

void SEBoostAdder::applyEffect(Player* player) {
    accelerate(player, m_boost);
    player->setState(PLAYER_FLYING);
}

void SEBoostConstantX::applyEffect(Player* player) {
    player->setVelocityX(m_velocityX);
}

void SEBoostDecreaseX::applyEffect(Player* player) {
    constexpr float kLeastSpeed = 100;
    if (!isSlidingFasterThan(player, kLeastSpeed)) return;
    player->setVelocityX(player->getVelocityX() * m_factor);
    // A rolling bird fails the sliding test above, so the factor is not applied again until the
    // bird slides once more.
    player->setState(PLAYER_ROLLING);
}

void SEBoostIncreaseX::applyEffect(Player* player) {
    constexpr float kLeastSpeed = 10;
    if (!isSlidingFasterThan(player, kLeastSpeed)) return;
    // The cap is tested before multiplying, so the result may pass it: with a factor of 2 and a
    // cap of 500, 400 becomes 800. At or above the cap only the state changes.
    if (player->getVelocityX() < m_cap) player->setVelocityX(player->getVelocityX() * m_factor);
    player->setState(PLAYER_ROLLING);
}

void SEBoostMultiplier::applyEffect(Player* player) {
    // A percentage of 50 turns 200 into 300; -100 brings that axis to 0.
    accelerate(player, {player->getVelocityX() * m_percent.x / 100, player->getVelocityY() * m_percent.y / 100});
}

void SEChangeGravity::applyEffect(Player* player) {
    constexpr engine::Point kPull = {-3, -5};
    constexpr float kLeastBrakedSpeed = 0.3f;
    // The backward pull needs some forward speed, so a bird that has stopped or moves backwards is
    // pulled down only.
    accelerate(player, {player->getVelocityX() > kLeastBrakedSpeed ? kPull.x : 0, kPull.y});
}

void SEElastique::applyEffect(Player* player) {
    constexpr float kLeftmost = -50;
    constexpr float kRightmost = 150;
    constexpr float kReturnSpeed = 50;
    if (player->getPositionX() > kRightmost) player->setVelocityX(-kReturnSpeed);
    if (player->getPositionX() < kLeftmost) player->setVelocityX(kReturnSpeed);
}

void RotationRestoringEffect::stopEffect(Player* player) {
    player->rotateWithVelocity = true;
}

void SEPlaner::applyEffect(Player* player) {
    if (player->getFlight().isBelowGround()) return;
    player->rotateWithVelocity = false;
    player->setRotation(0);
}

}  // namespace plumeo
