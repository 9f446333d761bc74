#pragma once

#include "host/src/sandbox/Sandbox.h"

namespace host {

/// A social-network account that asks for no password. It is the same in every data folder, so two folders can share
/// one cloud save, and each folder remembers its session from a login until a logout.
class FacebookService : public Service {
public:
    static constexpr const char* kUserId = "100000000000001";
    static constexpr const char* kUserName = "Sandy Box";
    static constexpr const char* kAccessToken = "sandbox-access-token";

    /// While the network is unavailable a remembered session still opens, and all that needs the network fails.
    explicit FacebookService(bool isAvailable) : m_isAvailable(isAvailable) {}

    void setAvailable(bool isAvailable) { m_isAvailable = isAvailable; }
    void receive(const Json::Value& message) override;

private:
    Json::Value login(const Json::Value& message) const;
    Json::Value validateToken() const;
    Json::Value request(const Json::Value& message) const;

    bool m_isAvailable;
};

}  // namespace host
