#pragma once

#include <string_view>
#include <vector>

#include "game/src/gameplay/GameObjectPool.h"
#include "game/src/gameplay/RunContext.h"
#include "game/src/gameplay/obstacles/Collider.h"

namespace plumeo {

class ColliderFactory;
class ItemShop;

/// One line of the table from which each slot of the road draws its obstacle.
struct ColliderSpawn {
    /// `COLLIDER_NONE` leaves the slot empty.
    ColliderType type;
    int weight;
    /// Whether the type is out of the draw while one of it is in play.
    bool isUnique;
};

/// Keeps obstacles coming ahead of the bird, and tests the bird against them. `GamesCollider` puts them on screen.
class ColliderManager {
public:
    /// Borrows both; they outlive the obstacles.
    ColliderManager(FlightContext& flight, Wardrobe& wardrobe);

    /// Borrows the target.
    void loadTarget(const GameObject* target) { m_target = target; }
    /// Clears the road; the obstacles that follow are that world's.
    void changeToWorld(std::string_view worldName);

    /// Adds an obstacle item to the draw, and has the one of the same type unequipped. Other items are ignored.
    void addItem(ItemShop* item);
    void removeItem(const ItemShop* item);
    void add(ColliderType type, int weight, bool isUnique) { m_spawns.push_back({type, weight, isUnique}); }
    /// Takes the first line of that type out of the table.
    void remove(ColliderType type);

    /// Frees the obstacles left behind, and fills the slots that come within reach.
    void update(float dt);
    /// The first whole obstacle that the bird touches, or null.
    Collider* checkCollisions() const;
    const Bag<Collider*>& getColliders() const { return m_colliders.getLive(); }
    /// Clears the road, and goes back to its start.
    void reset();

private:
    void addSpecificItem(ItemShop*& equipped, ItemShop* item, ColliderType type);
    ColliderType drawType() const;
    Collider* createCollider(ColliderType type) const;
    void placeCollider(ColliderType type, float x);

    FlightContext& m_flight;
    Wardrobe& m_wardrobe;
    /// The x of the last slot that was drawn for.
    float m_lastSlotX;
    float m_slotWidth;
    const GameObject* m_target = nullptr;
    GameObjectPool<Collider> m_colliders;
    std::vector<ColliderSpawn> m_spawns;
    const ColliderFactory* m_factory;
    ItemShop* m_groundItem = nullptr;
    ItemShop* m_flyingItem = nullptr;
};

}  // namespace plumeo
