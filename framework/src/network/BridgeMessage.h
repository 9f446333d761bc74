#pragma once

#include <json/value.h>

#include <initializer_list>
#include <utility>

namespace qv {

/// A message for the host, made of those texts that are not null.
inline Json::Value makeBridgeMessage(std::initializer_list<std::pair<const char*, const char*>> texts) {
    Json::Value message = Json::objectValue;
    for (const auto& [key, text] : texts) {
        if (text) message[key] = text;
    }
    return message;
}

}  // namespace qv
