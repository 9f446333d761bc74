#pragma once

#include <optional>
#include <string>

#include "game/src/gameplay/RunContext.h"
#include "game/src/gameplay/backdrop/DecorRepositioner.h"

namespace plumeo {

class ItemShop;

/// Knows which world is equipped, and keeps its decors around the bird.
class BackgroundManager {
public:
    static constexpr int kDefaultWorldId = 999;

    /// Borrows the wardrobe, which outlives the backdrop.
    explicit BackgroundManager(Wardrobe& wardrobe) : m_wardrobe(wardrobe) {}

    void loadTarget(const GameObject* target) { m_repositioner.emplace(target); }
    void unloadTarget() { m_repositioner.reset(); }
    /// Does nothing without a target.
    void repositionDecors(const Bag<Decor*>& decors) const;

    /// Has the world before it unequipped.
    void equipWorld(ItemShop* item);
    void unequipWorld() { m_world = nullptr; }
    /// The name of the world's item. When none is equipped, equips the default world first.
    std::string getWorldEquiped();

private:
    Wardrobe& m_wardrobe;
    std::optional<DecorRepositioner> m_repositioner;
    ItemShop* m_world = nullptr;
};

}  // namespace plumeo
