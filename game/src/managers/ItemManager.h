#pragma once

#include <map>

#include "engine/src/core/Ref.h"
#include "game/src/utils/Bag.h"

namespace plumeo {

class Consumable;
class ItemHolder;
class ItemShop;
class SaveGame;

/// Every item, and which are equipped. It neither pays nor saves unasked, and leaves it to the holder to make room
/// for an item, which the holder does by unequipping another from within `addItem`.
class ItemManager {
public:
    /// The first load builds the items; a later one, which follows `unequipAllItems`, only gives them their saved
    /// state, so that whoever points at an item stays right. The holder is told of the equipped ones.
    void load(const SaveGame* save, ItemHolder* holder);
    void save(SaveGame* save, const ItemShop* item) const;

    std::map<int, ItemShop*> getItems() const { return {m_items.begin(), m_items.end()}; }
    /// Null for an unknown id.
    ItemShop* getItem(int id) const;
    /// Those owned at the load, plus the purchases since.
    int getNumberOfItemsBought() const { return m_numberOfItemsBought; }

    void give(int id, int count);
    void buyItem(ItemShop* item);
    void equipItem(ItemShop* item);
    void unequipItem(ItemShop* item);
    void unequipAllItems();
    bool useConsumable(Consumable* item);

    void selectItem(ItemShop* item) { m_selected = item; }
    void deselectItem() { m_selected = nullptr; }
    ItemShop* getItemSelected() const { return m_selected; }

private:
    int m_numberOfItemsBought = 0;
    ItemHolder* m_holder = nullptr;
    std::map<int, engine::Ref<ItemShop>> m_items;
    Bag<ItemShop*> m_equipped;
    ItemShop* m_selected = nullptr;
};

}  // namespace plumeo
