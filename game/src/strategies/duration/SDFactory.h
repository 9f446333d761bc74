#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "game/src/strategies/duration/SD.h"

namespace plumeo {

class SDFactory {
public:
    /// Builds the strategy of that class name from an `SD` element; null for an unknown name.
    std::unique_ptr<SD> get(const std::string& name, pugi::xml_node element) const;
};

}  // namespace plumeo
