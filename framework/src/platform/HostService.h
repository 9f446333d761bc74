#pragma once

#include <json/value.h>

#include <initializer_list>
#include <utility>

#include "engine/src/bridge/Bridge.h"

namespace qv {

/// One of the host's services, known by its target on the bridge.
struct HostService {
    const char* target;

    void call(const char* method, Json::Value message = {}) const {
        message["method"] = method;
        engine::Bridge::shared().send(target, message);
    }
};

/// A message for the host, made of those texts that are not null.
inline Json::Value makeBridgeMessage(std::initializer_list<std::pair<const char*, const char*>> texts) {
    Json::Value message = Json::objectValue;
    for (const auto& [key, text] : texts) {
        if (text) message[key] = text;
    }
    return message;
}

}  // namespace qv
