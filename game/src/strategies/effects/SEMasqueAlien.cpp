/*
 * Turns the selector's current state into one face of the item, using that state as the index into
 * both the constant face table and the counters of uses left. Each application shows the face's
 * picture, then spends a use if the collision condition for that face's obstacle holds. Resetting
 * refills the counters from the table.
 */
#include "game/src/strategies/effects/SEMasqueAlien.h"

#include <algorithm>

#include "game/src/data/ColliderType.h"
#include "game/src/gameplay/Player.h"
#include "game/src/strategies/activation/ActivationStrategies.h"
#include "game/src/strategies/activation/ConditionStrategies.h"
#include "game/src/strategies/effects/StateEffects.h"

namespace plumeo {
namespace {

struct Face {
    ColliderType obstacle;
    int uses;
    const char* frameName;
};

// The order must follow the selector's states: state 3, for example, picks the cone face and its 6
// uses.
constexpr Face kFaces[SEMasqueAlien::kFaceCount] = {
    {COLLIDER_SEWER, 8, "items/item_masque_alien.png"},
    {COLLIDER_SIGNAL, 8, "items/item_masque_alien_2.png"},
    {COLLIDER_TRASH, 8, "items/item_masque_alien_3.png"},
    {COLLIDER_CONE, 6, "items/item_masque_alien_4.png"},
};

/// Points a second.
constexpr float kConeLift = 10;
constexpr float kFastestLiftedRise = 15;

}  // namespace

SEMasqueAlien::SEMasqueAlien(GameObject* item, const SASwap* selector) : m_item(item), m_selector(selector) {
    reset();
}

void SEMasqueAlien::reset() {
    std::ranges::transform(kFaces, m_usesLeft.begin(), &Face::uses);
}

void SEMasqueAlien::applyEffect(Player* player) {
    const int state = m_selector->getCurrentState();
    if (state < 0 || state >= kFaceCount) return;

    const Face& face = kFaces[state];
    m_item->setFrameNamed(face.frameName);
    // The picture is set before this test, so a face with no uses left still shows.
    if (m_usesLeft[state] < 1 || !SAOnCollision(player->getFlight(), face.obstacle).isActive()) return;

    --m_usesLeft[state];
    if (face.obstacle != COLLIDER_CONE) {
        SEColliderRemover().applyEffect(player);
    } else if (player->getVelocityY() < kFastestLiftedRise) {
        // A vertical speed of -20 becomes -10 and 14 becomes 24, while at 15 or more nothing is
        // added, although the use is spent.
        player->setVelocityY(player->getVelocityY() + kConeLift);
    }
}

}  // namespace plumeo
