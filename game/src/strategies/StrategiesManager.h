#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"

namespace plumeo {

class Wardrobe;
class ItemPlumeo;
class ItemShop;
class Player;

/// Keeps what the bird wears, one item a slot, and the condition flags by which buttons fire the items.
class StrategiesManager {
public:
    /// Borrows the wardrobe, which outlives the manager.
    explicit StrategiesManager(Wardrobe& wardrobe) : m_wardrobe(wardrobe) {}

    /// Borrows the bird that the items are made for.
    void load(Player* player);

    // A flag that nobody has raised reads false.

    bool getCondition(const std::string& name) { return m_conditions[name]; }
    void switchConditionState(const std::string& name) { m_conditions[name] = !m_conditions[name]; }
    /// Lowers the flag, registering it if need be: a button registers its condition so, and a strategy consumes one.
    void addConditionState(const std::string& name) { m_conditions[name] = false; }
    /// Lowers every flag.
    void reset();

    /// Null past the end.
    ItemPlumeo* getPlumeoItemEquiped(int index) const;
    int getNumberPlumeoItemEquiped() const { return static_cast<int>(m_items.size()); }
    /// Unequips whatever is in the item's slot. The bird puts the item on when a run starts.
    void addPlumeoItemsEquiped(ItemShop* shopItem);
    /// Takes it off the bird too. The last item moves into its place.
    void removePlumeoItemsEquiped(ItemShop* shopItem);
    void destroyAllItemEquiped();
    /// Readies the flags and the items for a new run.
    void resetAllItemEquiped();

    /// Equips the default launcher character first when none is held.
    ItemShop* getVaraEquiped();
    void equipVara(ItemShop* vara);
    void unequipVara() { m_vara = nullptr; }

private:
    Wardrobe& m_wardrobe;
    Player* m_player = nullptr;
    std::map<std::string, bool> m_conditions;
    std::vector<engine::Ref<ItemPlumeo>> m_items;
    ItemShop* m_vara = nullptr;
};

}  // namespace plumeo
