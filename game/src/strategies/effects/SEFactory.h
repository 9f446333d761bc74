#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "game/src/strategies/effects/SE.h"

namespace plumeo {

class Wardrobe;
class ItemPlumeo;

class SEFactory {
public:
    /// Borrows the equipment, which outlives the factory.
    explicit SEFactory(const Wardrobe& wardrobe) : m_wardrobe(wardrobe) {}

    /// Builds the effect of that class name from a child of `SEs`, for an item that has its other strategies already.
    /// Null for an unknown name, and for an effect that cannot work with those strategies.
    std::unique_ptr<SE> get(ItemPlumeo* item, const std::string& name, pugi::xml_node element) const;

private:
    const Wardrobe& m_wardrobe;
};

}  // namespace plumeo
