#pragma once

#include <string>

#include "host/src/sandbox/Sandbox.h"

namespace host {

/// Answers "device". Its identifier is made once, at random, and kept in the data folder.
class DeviceService : public Service {
public:
    static constexpr char kIdentifierFile[] = "device-id";

    void receive(const Json::Value& message) override;
};

/// Answers "network", and opens web addresses in the player's browser.
class NetworkService : public Service {
public:
    explicit NetworkService(const SandboxSettings& settings) : m_settings(settings) {}

    void receive(const Json::Value& message) override;

private:
    void reportStatus() const;
    void open(const std::string& url) const;

    SandboxSettings m_settings;
};

/// Answers "notification" with a made-up push token. Local notifications and badges are only logged.
class NotificationService : public Service {
public:
    void receive(const Json::Value& message) override;
};

}  // namespace host
