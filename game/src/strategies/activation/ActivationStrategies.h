#pragma once

#include <string>
#include <vector>

#include "game/src/strategies/activation/SA.h"

namespace plumeo {

class FlightContext;
class Player;

// The strategies that watch the flight. Those that wait on a button are in ConditionStrategies.h.

class SAAlwaysActive : public SA {
public:
    bool isActive() override { return true; }
};

/// While the launched bird touches the ground.
class SAOnGround : public SA {
public:
    explicit SAOnGround(const Player* player) : m_player(player) {}

    bool isActive() override;

private:
    const Player* m_player;
};

/// Items act just before the ground turns the bird round, so a bounce is a frame on the ground.
class SAOnBounce : public SAOnGround {
public:
    using SAOnGround::SAOnGround;
};

/// In a frame in which the bird hits an obstacle of that `ColliderType`.
class SAOnCollision : public SA {
public:
    /// Borrows the flight, which outlives the strategy.
    SAOnCollision(const FlightContext& flight, int colliderType) : m_flight(&flight), m_colliderType(colliderType) {}

    bool isActive() override;
    void setColliderType(int colliderType) { m_colliderType = colliderType; }

private:
    const FlightContext* m_flight;
    int m_colliderType;
};

/// The same for several kinds, each written as a number; any other text counts as 0.
class SAOnMultipleCollision : public SA {
public:
    SAOnMultipleCollision(const FlightContext& flight, const std::vector<std::string>& colliderTypes);

    bool isActive() override;

private:
    std::vector<SAOnCollision> m_collisions;
};

class SAOnDeath : public SA {
public:
    explicit SAOnDeath(const Player* player) : m_player(player) {}

    bool isActive() override;

private:
    const Player* m_player;
};

/// While the bird is higher (`rising`) or lower than at the last query.
class SAOnGravity : public SA {
public:
    SAOnGravity(const Player* player, bool rising) : m_player(player), m_isRising(rising) {}

    bool isActive() override;
    void reset() override;

private:
    const Player* m_player;
    bool m_isRising;
    float m_lastHeight = 0;
};

/// For good, after `start` queries and up to `spread` more. An item that is waiting asks twice a frame.
class SARandomStart : public SA {
public:
    SARandomStart(int start, int spread);

    bool isActive() override { return ++m_count >= m_target; }
    void reset() final;

private:
    int m_start;
    int m_spread;
    int m_target = 0;
    int m_count = 0;
};

}  // namespace plumeo
