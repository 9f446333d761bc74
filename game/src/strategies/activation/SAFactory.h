#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "game/src/strategies/activation/SA.h"

namespace plumeo {

class Player;

class SAFactory {
public:
    /// The condition that the strategy last built waits on, or `kNoCondition`.
    static inline std::string Condition = kNoCondition;

    explicit SAFactory(Player* player) : m_player(player) {}

    /// Builds the strategy of that class name from an `SA` element; null for an unknown name.
    std::unique_ptr<SA> get(const std::string& name, pugi::xml_node element) const;

private:
    Player* m_player;
};

}  // namespace plumeo
