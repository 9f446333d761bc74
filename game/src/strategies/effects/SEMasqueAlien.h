#pragma once

#include <array>

#include "game/src/strategies/effects/SE.h"

namespace plumeo {

class GameObject;
class SASwap;

/// The alien mask. Three of its faces each destroy one kind of obstacle, and the fourth gets a lift from cones.
/// Each face works a number of times a run.
class SEMasqueAlien : public SE {
public:
    static constexpr int kFaceCount = 4;

    /// `selector` is the item's own activation strategy.
    SEMasqueAlien(GameObject* item, const SASwap* selector);

    void reset() final;
    void applyEffect(Player* player) override;

private:
    GameObject* m_item;
    const SASwap* m_selector;
    std::array<int, kFaceCount> m_usesLeft{};
};

}  // namespace plumeo
