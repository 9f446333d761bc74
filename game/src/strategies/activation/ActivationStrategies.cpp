/*
 * Answers whether an item works now, from the bird's state, height and current collider. The
 * ground, collision and death strategies read the flight afresh at each query. The gravity and
 * random-start ones remember something between queries, so their answers depend on how often they
 * are asked and on `reset`.
 */
#include "game/src/strategies/activation/ActivationStrategies.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/src/core/Random.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/obstacles/Collider.h"

namespace plumeo {

bool SAOnGround::isActive() {
    return m_player->getFlight().isBelowGround() && m_player->getState() != PLAYER_IDLE;
}

bool SAOnCollision::isActive() {
    const Collider* collider = m_flight->getCollider();
    return collider && collider->getType() == m_colliderType;
}

SAOnMultipleCollision::SAOnMultipleCollision(const FlightContext& flight,
                                             const std::vector<std::string>& colliderTypes) {
    for (const std::string& type : colliderTypes) m_collisions.emplace_back(flight, std::atoi(type.c_str()));
}

bool SAOnMultipleCollision::isActive() {
    return std::ranges::any_of(m_collisions, &SAOnCollision::isActive);
}

bool SAOnDeath::isActive() {
    return m_player->getState() == PLAYER_DYING;
}

bool SAOnGravity::isActive() {
    const float height = m_player->getPositionY();
    // The new height is stored whatever the answer, so a second query at an unchanged height says
    // false for either direction.
    const float lastHeight = std::exchange(m_lastHeight, height);
    return m_isRising ? height > lastHeight : height < lastHeight;
}

void SAOnGravity::reset() {
    SA::reset();
    // The next query compares with 0: a bird at 40 then counts as rising at once, and not as
    // falling.
    m_lastHeight = 0;
}

SARandomStart::SARandomStart(int start, int spread) : m_start(start), m_spread(spread) {
    // `reset` is final here, so calling it from the constructor is sure to run the version below,
    // which draws the first target.
    reset();
}

void SARandomStart::reset() {
    SA::reset();
    m_count = 0;
    m_target = m_start + engine::randomBelow(m_spread);
}

}  // namespace plumeo
