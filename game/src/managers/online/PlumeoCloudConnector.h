#pragma once

#include <functional>

#include "framework/src/network/cloud/QVCloudConnector.h"

namespace plumeo {

/// The game's one cloud client. It passes the answers to the game's own calls on as notifications.
class PlumeoCloudConnector : public qv::QVCloudConnector {
public:
    /// These three lend the reply as a `String`.
    static constexpr const char* kGetFriendsNotification = "PlumeoCloudConnector::kGetFriendsNotification";
    static constexpr const char* kGetAppleRatesNotifications = "PlumeoCloudConnector::kGetAppleRatesNotifications";
    static constexpr const char* kGetEuroRatesNotifications = "PlumeoCloudConnector::kGetEuroRatesNotifications";
    /// Has no object.
    static constexpr const char* kGetConfigNotification = "PlumeoCloudConnector::kGetConfigNotification";

    /// Only after the framework's start-up.
    static PlumeoCloudConnector* sharedConnector();
    /// For tests only, which share one process: lets the connector go, so that the next use makes a new one.
    static void destroyForTests();

    /// Queues a call that is not worth keeping across a restart.
    void sendUnsaved(const qv::QVCloudCall& call);

    void getConfigCallback(const std::string& reply) override;
    void getFriendsCallback(const std::string& reply) override;
    void getAppleRatesCallback(const std::string& reply) override;
    void getEuroRatesCallback(const std::string& reply) override;

private:
    PlumeoCloudConnector();
};

/// Hands `handler` the text of each notification of that name that carries a `String`.
engine::Subscription observeText(const char* notification, std::function<void(const std::string&)> handler);

}  // namespace plumeo
