#pragma once

#include <json/value.h>

#include <string>

namespace plumeo {

struct JSONUtils {
    /// False for anything but an object.
    static bool memberExists(const Json::Value& value, const std::string& key) {
        return value.isObject() && value.isMember(key);
    }
};

}  // namespace plumeo
