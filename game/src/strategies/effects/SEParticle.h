#pragma once

#include "engine/src/core/Geometry.h"
#include "engine/src/core/Ref.h"
#include "game/src/strategies/effects/SE.h"

namespace engine {
class ParticleEmitter;
}

namespace plumeo {

class GameObject;

/// A jet of particles from behind an item.
class SEParticle : public SE {
public:
    /// config/items.xml names them by number. With any other the effect does nothing.
    enum Type { kFire = 1, kSmoke, kPuffs, kGreenCloud };

    /// The jet runs from `p2` towards `p1`, in design pixels from the top left of the item's picture; their distance
    /// sets its thickness. With `keepAfterPause` the particles finish their `life` when the item stops working.
    SEParticle(int type, engine::Point p1, engine::Point p2, float life, GameObject* item, bool keepAfterPause);
    ~SEParticle() override;

    void reset() override { stopEffect(nullptr); }
    void applyEffect(Player* player) override;
    void stopEffect(Player* player) override;
    void killEffect(Player* player) override;

private:
    engine::Ref<engine::ParticleEmitter> m_emitter;
    GameObject* m_item;
    bool m_keepAfterPause;
};

}  // namespace plumeo
