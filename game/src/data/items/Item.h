#pragma once

#include <map>
#include <string>

#include "engine/src/core/Object.h"
#include "game/src/data/money/Price.h"

namespace plumeo {

/// The save document stores these numbers.
enum ItemState : int {
    ITEM_LOCKED = -1,
    ITEM_BOUGHT = 0,
    ITEM_EQUIPPED = 1,
};

/// Something the player can own. Its operations only set the state: who may do what is `GameManager`'s business.
class Item : public engine::Object {
public:
    explicit Item(int id) : m_id(id) {}

    virtual void give(int count);
    virtual void buy();
    virtual void equip();
    virtual void unequip();
    virtual void reset();

    int getId() const { return m_id; }
    ItemState getState() const { return m_state; }
    /// The key of the item in the save, in config/items.xml and in the texts.
    const std::string& getName() const { return m_name; }
    /// Translated.
    const std::string& getTitle() const { return m_title; }
    /// Translated.
    const std::string& getDescription() const { return m_description; }
    /// -1 when the item has no price in that currency.
    int getPrice(MoneyType type) const;

    void setName(std::string name) { m_name = std::move(name); }
    void setTitle(std::string title) { m_title = std::move(title); }
    void setDescription(std::string description) { m_description = std::move(description); }
    /// The first price set in a currency stays.
    void setPrice(int amount, MoneyType type);

private:
    int m_id;
    ItemState m_state = ITEM_LOCKED;
    std::string m_name;
    std::string m_description;
    std::string m_title;
    std::map<MoneyType, Price> m_prices;
};

}  // namespace plumeo
