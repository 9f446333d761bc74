#pragma once

#include <functional>
#include <utility>

#include "framework/src/network/cloud/QVCloudConnector.h"

namespace plumeo {

/// A reply as the worker read it, as a notification lends it.
struct CloudReply : engine::Object {
    explicit CloudReply(Json::Value reply) : value(std::move(reply)) {}
    Json::Value value;
};

/// The game's one cloud client. It passes the answers to the game's own calls on as notifications.
class PlumeoCloudConnector : public qv::QVCloudConnector {
public:
    /// Lends the records of a friends reply as a `ReceivedFriends`, as `FacebookManager` reads them on the HTTP worker.
    static constexpr const char* kGetFriendsNotification = "PlumeoCloudConnector::kGetFriendsNotification";
    /// These two lend the reply as a `CloudReply`.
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
    /// Posts the records, a `std::optional<Ranking>` that `getFriendsReader` made.
    void getFriendsCallback(void* friends) override;
    void getAppleRatesCallback(const Json::Value& reply) override;
    void getEuroRatesCallback(const Json::Value& reply) override;

protected:
    /// Reads only what the ranking keeps of each friend, so that a long list is neither written out nor parsed again.
    qv::QVCloudReader getFriendsReader() const override;

private:
    PlumeoCloudConnector();
};

/// Hands `handler` the text of each notification of that name that carries a `String`.
engine::Subscription observeText(const char* notification, std::function<void(const std::string&)> handler);
/// Hands `handler` the reply of each notification of that name that carries a `CloudReply`.
engine::Subscription observeReply(const char* notification, std::function<void(const Json::Value&)> handler);

}  // namespace plumeo
