#pragma once

#include "host/src/sandbox/Sandbox.h"

namespace host {

/// A store of the ten packs that charges nothing and has nothing to restore.
class BillingService : public Service {
public:
    /// An unavailable store never answers its start-up, and refuses every purchase.
    explicit BillingService(bool isAvailable) : m_isAvailable(isAvailable) {}

    void setAvailable(bool isAvailable) { m_isAvailable = isAvailable; }
    void receive(const Json::Value& message) override;

private:
    bool m_isAvailable;
};

}  // namespace host
