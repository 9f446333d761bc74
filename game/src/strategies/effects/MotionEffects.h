#pragma once

#include "engine/src/core/Geometry.h"
#include "game/src/strategies/effects/SE.h"

namespace plumeo {

// Effects on the bird's motion. Velocities are in points a second, and each application repeats the change.

/// Multiplies a flying bird's velocity, and sends it upwards.
class SEBounce : public SE {
public:
    explicit SEBounce(float factor) : SEBounce(factor, factor) {}
    SEBounce(float factorX, float factorY) : m_factor{factorX, factorY} {}

    void applyEffect(Player* player) override;

private:
    engine::Point m_factor;
};

/// Adds to the velocity, in hundreds, and makes the bird fly.
class SEBoostAdder : public SE {
public:
    explicit SEBoostAdder(float boost) : SEBoostAdder(boost, boost) {}
    SEBoostAdder(float x, float y) : m_boost{100 * x, 100 * y} {}

    void applyEffect(Player* player) override;

private:
    engine::Point m_boost;
};

class SEBoostConstantX : public SE {
public:
    explicit SEBoostConstantX(float velocityX) : m_velocityX(velocityX) {}

    void applyEffect(Player* player) override;

private:
    float m_velocityX;
};

/// Makes a fast slide roll, with its speed multiplied by `factor`.
class SEBoostDecreaseX : public SE {
public:
    explicit SEBoostDecreaseX(float factor) : m_factor(factor) {}

    void applyEffect(Player* player) override;

private:
    float m_factor;
};

/// Makes a slide roll, and multiplies its speed by twice `boost` while it is under five times `max`.
class SEBoostIncreaseX : public SE {
public:
    SEBoostIncreaseX(int boost, int max) : m_factor(2.f * boost), m_cap(5.f * max) {}

    void applyEffect(Player* player) override;

private:
    float m_factor;
    float m_cap;
};

/// Adds a percentage of the velocity.
class SEBoostMultiplier : public SE {
public:
    SEBoostMultiplier(float percentX, float percentY) : m_percent{percentX, percentY} {}

    void applyEffect(Player* player) override;

private:
    engine::Point m_percent;
};

/// Weighs the bird down and back.
class SEChangeGravity : public SE {
public:
    void applyEffect(Player* player) override;
};

/// Tethers the bird near the world's origin.
class SEElastique : public SE {
public:
    void applyEffect(Player* player) override;
};

/// The base of the effects after which the bird turns to follow its flight again.
class RotationRestoringEffect : public SE {
public:
    void stopEffect(Player* player) override;
    void killEffect(Player* player) override { stopEffect(player); }
};

/// Holds the bird level while it is in the air.
class SEPlaner : public RotationRestoringEffect {
public:
    void applyEffect(Player* player) override;
};

// config/items.xml may name these three, but applying them leaves the bird as it is.

class SEBalloonsGravity : public RotationRestoringEffect {
public:
    void applyEffect(Player*) override {}
};

class SEPolarBoost : public SE {
public:
    void applyEffect(Player*) override {}
};

class SEDeltaplane : public SE {
public:
    void applyEffect(Player*) override {}
};

}  // namespace plumeo
