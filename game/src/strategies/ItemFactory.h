#pragma once

#include <string>

#include "game/src/strategies/ItemPictureFactory.h"
#include "game/src/strategies/activation/SAFactory.h"
#include "game/src/strategies/duration/SDFactory.h"
#include "game/src/strategies/effects/SEFactory.h"

namespace plumeo {

class ItemPlumeo;

/// Builds the bird's equipment from config/items.xml.
class ItemFactory : private ItemPictureFactory {
public:
    /// Borrows both: the bird, whose flight the strategies read, and the wardrobe that the shop's items are looked up
    /// in.
    ItemFactory(Player* player, const Wardrobe& wardrobe)
        : m_player(player), m_activations(player), m_effects(wardrobe) {}

    /// An item that lacks an activation or a duration strategy is logged, and can be worn but does nothing.
    ItemPlumeo* create(const std::string& name) const;

private:
    void addSA(ItemPlumeo* item, pugi::xml_node element) const;
    void addSD(ItemPlumeo* item, pugi::xml_node element) const;
    void addEffects(ItemPlumeo* item, pugi::xml_node element) const;

    Player* m_player;
    SAFactory m_activations;
    SDFactory m_durations;
    SEFactory m_effects;
};

}  // namespace plumeo
