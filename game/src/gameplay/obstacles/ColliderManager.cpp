/*
 * Divides the road ahead into slots of equal width and draws an obstacle, or nothing, for each
 * slot as it comes within reach of the target. `update` frees old obstacles, advances the slot
 * position and fills the slots through `drawType` and `placeCollider`; `checkCollisions` then
 * tests what is in play. Equipped items take part by adding lines to the same weighted table.
 * `loadTarget` has to come before the first `update` or `checkCollisions`, since both read the
 * target.
 */
#include "game/src/gameplay/obstacles/ColliderManager.h"

#include "engine/src/core/Log.h"
#include "engine/src/core/Random.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/gameplay/obstacles/ColliderFactory.h"
#include "game/src/gameplay/obstacles/Colliders.h"
#include "game/src/gameplay/obstacles/SpecificColliderFactory.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

/// In widths of the view.
constexpr float kClearRoad = 1.5f;
// With a view 1000 wide, the position starts at 1500 and the first slots are at 1650 and 1800.
constexpr float kSlotWidth = 0.15f;

// On the same scale as the table in the constructor, so a special obstacle is as likely as a cone.
constexpr int kSpecificWeight = 2;
/// The part of the bird that hits obstacles, in design pixels from its position.
constexpr engine::Rect kProbe = {{3, -109}, {100, 100}};

}  // namespace

ColliderManager::ColliderManager(FlightContext& flight, Wardrobe& wardrobe)
    : m_flight(flight),
      m_wardrobe(wardrobe),
      m_lastSlotX(kClearRoad * engine::viewSize().width),
      m_slotWidth(kSlotWidth * engine::viewSize().width),
      m_spawns({{COLLIDER_NONE, 5, false},
                {COLLIDER_CONE, 2, false},
                {COLLIDER_SIGNAL, 2, true},
                {COLLIDER_SEWER, 2, true},
                {COLLIDER_TRASH, 2, true}}),
      m_factory(ColliderEarthFactory::getInstance()) {}

void ColliderManager::changeToWorld(std::string_view worldName) {
    reset();
    m_factory = ColliderFactory::of(worldNamed(worldName));
}

void ColliderManager::addItem(ItemShop* item) {
    if (item->getType() == ItemShop::TYPE_COLLIDER) addSpecificItem(m_groundItem, item, COLLIDER_SPECIFIC);
    if (item->getType() == ItemShop::TYPE_FLYING_COLLIDER) addSpecificItem(m_flyingItem, item, COLLIDER_SPECIFIC_FLY);
}

// The old item is taken off before the new line and pointer are set. `removeItem` goes by type
// alone, so a removal that came later would take out the new item's line and pointer.
void ColliderManager::addSpecificItem(ItemShop*& equipped, ItemShop* item, ColliderType type) {
    if (equipped == item) return;
    m_wardrobe.unequipItem(equipped);
    add(type, kSpecificWeight, /*isUnique=*/true);
    equipped = item;
    engine::logDebug("ColliderManager::addSpecificItem() > Done !");
}

void ColliderManager::removeItem(const ItemShop* item) {
    if (item->getType() == ItemShop::TYPE_COLLIDER) {
        m_groundItem = nullptr;
        remove(COLLIDER_SPECIFIC);
    } else if (item->getType() == ItemShop::TYPE_FLYING_COLLIDER) {
        m_flyingItem = nullptr;
        remove(COLLIDER_SPECIFIC_FLY);
    }
}

void ColliderManager::remove(ColliderType type) {
    const auto spawn = std::ranges::find(m_spawns, type, &ColliderSpawn::type);
    if (spawn != m_spawns.end()) m_spawns.erase(spawn);
}

void ColliderManager::update(float /*dt*/) {
    // Comes before the draw, so that a unique type whose obstacle has just been left behind can be
    // drawn again at once.
    m_colliders.freeLeftBehind(*m_target);

    // If the target has got past the last slot, the slots behind it are skipped rather than
    // filled.
    m_lastSlotX = std::max(m_lastSlotX, m_target->getPositionX());
    while (m_lastSlotX + m_slotWidth < spawnHorizon(*m_target)) {
        m_lastSlotX += m_slotWidth;
        placeCollider(drawType(), m_lastSlotX);
    }
}

// A draw in proportion to the weights. The starting table adds up to 13; a draw of 6 becomes 1
// after the empty line's 5, then -1 after the cone's 2, so it gives a cone. While a sign is in
// play its weight is 0 and the total is 11.
ColliderType ColliderManager::drawType() const {
    const auto weightNow = [this](const ColliderSpawn& spawn) {
        // A smashed obstacle still counts for as long as it is in the live list.
        const bool isOut = spawn.isUnique && std::ranges::count(getColliders(), spawn.type, &Collider::getType) > 0;
        return isOut ? 0 : spawn.weight;
    };

    int total = 0;
    for (const ColliderSpawn& spawn : m_spawns) total += weightNow(spawn);
    int draw = engine::randomBelow(total);
    for (const ColliderSpawn& spawn : m_spawns) {
        draw -= weightNow(spawn);
        if (draw < 0) return spawn.type;
    }
    return COLLIDER_NONE;
}

Collider* ColliderManager::createCollider(ColliderType type) const {
    const auto createSpecific = [type](const ItemShop* item) -> Collider* {
        Collider* collider = item ? SpecificColliderFactory::createSpecificCollider(item->getName()) : nullptr;
        // The item's type chose the line, but the factory's own table chooses ground or flying. If
        // the two disagree, the slot stays empty.
        return collider && collider->getType() == type ? collider : nullptr;
    };

    switch (type) {
        case COLLIDER_CONE:
            return m_factory->createCone();
        case COLLIDER_SIGNAL:
            return m_factory->createSignal();
        case COLLIDER_SEWER:
            return m_factory->createSewer();
        case COLLIDER_TRASH:
            return m_factory->createTrash();
        case COLLIDER_SPECIFIC:
            return createSpecific(m_groundItem);
        case COLLIDER_SPECIFIC_FLY:
            return createSpecific(m_flyingItem);
        default:
            return nullptr;
    }
}

void ColliderManager::placeCollider(ColliderType type, float x) {
    Collider* collider = m_colliders.take(type, [&] { return createCollider(type); });
    if (!collider) return;
    // The pool may hand back an obstacle that was smashed in an earlier slot, so its state and
    // picture are restored before it is shown.
    collider->reset();
    collider->setVisible(true);
    // With the ground at 100 and a height of 60, the centre is at 80. `placeY` comes after this
    // because a flying obstacle adds to the height set here.
    collider->setPosition({x, (m_flight.getGroundPosition() + collider->getHeight()) / 2});
    collider->placeY();
}

// At a pixel scale of 1, a bird at (0, 0) is probed from (3, -109) to (103, -9). Nothing is marked
// here: an obstacle that is not destroyed is found again on the next call while the bird still
// touches it.
Collider* ColliderManager::checkCollisions() const {
    const engine::Rect probe = {m_target->getPosition() + kProbe.origin * Scaler::PixelScale,
                                kProbe.size * Scaler::PixelScale};
    for (Collider* collider : getColliders()) {
        if (!collider->isDestroy() && collider->touches(probe)) return collider;
    }
    return nullptr;
}

// The table and the equipped items are kept, so special obstacles go on appearing after a restart.
void ColliderManager::reset() {
    m_colliders.clear();
    m_lastSlotX = kClearRoad * engine::viewSize().width;
}

}  // namespace plumeo
