#pragma once

#include "engine/src/core/Geometry.h"
#include "game/src/gameplay/PlayerState.h"
#include "game/src/strategies/effects/SE.h"

namespace plumeo {

class GameObject;

// Effects on the obstacle hit in this frame, and on the bird's state, place and equipment.

/// Destroys the obstacle before it can act on the bird.
class SEColliderRemover : public SE {
public:
    void applyEffect(Player* player) override;
};

/// The same, for one `ColliderType` only.
class SEColliderRemoverSpecific : public SE {
public:
    explicit SEColliderRemoverSpecific(int colliderType) : m_colliderType(colliderType) {}

    void applyEffect(Player* player) override;

private:
    int m_colliderType;
};

/// Starts the death that goes with the obstacle.
class SEGameOver : public SE {
public:
    void applyEffect(Player* player) override;
};

class SEStateModifier : public SE {
public:
    explicit SEStateModifier(PlayerState state) : m_state(state) {}

    void applyEffect(Player* player) override;

private:
    PlayerState m_state;
};

/// Strips the bird of its equipment for the rest of the run.
class SENaked : public SE {
public:
    void applyEffect(Player* player) override;
};

/// Raises `Player::IS_GHOST`.
class SEGhost : public SE {
public:
    void applyEffect(Player* player) override;
};

/// Puts the bird at an offset, in points, from `anchor`, which must outlive the effect.
class SERepositionner : public SE {
public:
    SERepositionner(GameObject* anchor, float dx, float dy) : m_anchor(anchor), m_offset{dx, dy} {}

    void applyEffect(Player* player) override;

private:
    GameObject* m_anchor;
    engine::Point m_offset;
};

}  // namespace plumeo
