#pragma once

#include <string>

namespace plumeo {

/// Pieces of config/items.xml, for tests that build an item of their own.

inline std::string parameter(const std::string& name, const std::string& value) {
    return "<" + name + " value='" + value + "'/>";
}

inline std::string effect(const std::string& name, const std::string& parameters = "") {
    return "<SE ref='" + name + "'>" + parameters + "</SE>";
}

/// A table that holds only an item for the feet, "test", with these strategies.
inline std::string feetItemTable(const std::string& strategies) {
    return "<Items><Item id='test' num='900' type='2'>" + strategies + "</Item></Items>";
}

/// Strategies that work in every frame, for ever, with these effects.
inline std::string alwaysActive(const std::string& effects) {
    return "<SA ref='SAAlwaysActive'/><SD ref='SDUnlimited'/><SEs>" + effects + "</SEs>";
}

}  // namespace plumeo
