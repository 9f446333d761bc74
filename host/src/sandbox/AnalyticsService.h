#pragma once

#include "engine/src/core/Log.h"
#include "framework/src/data/Json.h"
#include "host/src/sandbox/Sandbox.h"

namespace host {

/// Writes what it is sent to the debug log. Nothing leaves the machine.
class AnalyticsService : public Service {
public:
    explicit AnalyticsService(std::string name) : m_name(std::move(name)) {}

    void receive(const Json::Value& message) override {
        engine::logDebug("%s: %s", m_name.c_str(), qv::json::compact(message).c_str());
    }

private:
    std::string m_name;
};

}  // namespace host
