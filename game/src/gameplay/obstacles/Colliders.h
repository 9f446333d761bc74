#pragma once

#include "game/src/gameplay/obstacles/Collider.h"

namespace plumeo {

/// Throws the bird up and forward.
class ConeCollider : public Collider {
public:
    ConeCollider();
};

/// A road sign: the bird drops to the ground, and the run ends.
class SignalCollider : public Collider {
public:
    SignalCollider();
};

/// Swallows the bird.
class SewerCollider : public Collider {
public:
    SewerCollider();
};

/// The bird tumbles in.
class TrashCollider : public Collider {
public:
    TrashCollider();
};

/// The obstacle that a shop item adds to the road. It has no effects of its own.
class SpecificCollider : public Collider {
public:
    /// What `initCollider` builds from, the same for every special obstacle.
    static inline std::vector<engine::Point> points;
    static inline float coefBounce = 0;
    static inline float coefBoostAdderX = 0;
    static inline float coefBoostAdderY = 0;
    static inline int probabilitySpawn = 0;
    static inline std::string animationName;
    static inline std::string frameName;
    static inline std::string soundName;

    explicit SpecificCollider(ColliderType type = COLLIDER_SPECIFIC) : Collider(type) {}

    void initCollider();
};

/// A special obstacle that floats at a random height.
class SpecificFlyCollider : public SpecificCollider {
public:
    /// The range of the extra height, in design pixels; `highest` itself is never reached.
    SpecificFlyCollider(int lowest, int highest);

    void placeY() override;

private:
    int m_lowest;
    int m_highest;
};

/// Gives an obstacle the effects that send the bird flying: its velocity times `bounce`, upwards, plus 100 `boost`.
void addThrowEffects(Collider& collider, float bounce, engine::Point boost);

}  // namespace plumeo
