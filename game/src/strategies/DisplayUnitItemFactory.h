#pragma once

#include <string>

#include "game/src/gameplay/GameObject.h"
#include "game/src/strategies/ItemPictureFactory.h"

namespace plumeo {

/// The picture of an item without its behaviour, for the shop's bird to wear.
class ItemDisplayUnitPlumeo : public GameObject {
public:
    ItemDisplayUnitPlumeo(int type, int id) : m_type(type), m_id(id) {}
    ItemDisplayUnitPlumeo(const char* frameName, int type, int id)
        : GameObject(frameName, 0, 0), m_type(type), m_id(id) {}

    /// An `ItemShop` type; for a body item, the index of its container.
    int getType() const { return m_type; }
    int getId() const { return m_id; }

private:
    int m_type;
    int m_id;
};

class DisplayUnitItemFactory : private ItemPictureFactory {
public:
    /// A name that config/items.xml lacks gives an empty item of type and id -1.
    ItemDisplayUnitPlumeo* create(const std::string& name) const;
};

}  // namespace plumeo
