#pragma once

#include <pugixml.hpp>

#include <string>

namespace plumeo {

// In config/items.xml a parameter is a child element named after it, with a `value` attribute.

inline pugi::xml_attribute findParameter(pugi::xml_node element, const char* name) {
    return element.child(name).attribute("value");
}

inline float readFloat(pugi::xml_node element, const char* name, float fallback = 0) {
    return findParameter(element, name).as_float(fallback);
}

inline int readInt(pugi::xml_node element, const char* name, int fallback = 0) {
    return findParameter(element, name).as_int(fallback);
}

inline bool readBool(pugi::xml_node element, const char* name, bool fallback = false) {
    return findParameter(element, name).as_bool(fallback);
}

inline std::string readText(pugi::xml_node element, const char* name, const char* fallback = "none") {
    return findParameter(element, name).as_string(fallback);
}

}  // namespace plumeo
