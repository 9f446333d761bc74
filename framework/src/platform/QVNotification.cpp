#include "framework/src/platform/QVNotification.h"

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "framework/src/platform/HostService.h"

namespace qv {
namespace {

constexpr char kCallbackGroup[] = "QVNotification";
constexpr HostService kHost = {"notification"};

}  // namespace

QVNotification::QVNotification() {
    auto& bridge = engine::Bridge::shared();
    bridge.addCallback(kCallbackGroup, "QVNotification::sendRemoteNotificationToken",
                       [this](engine::Dictionary* answer) { sendRemoteNotificationToken(answer); });
    bridge.addCallback(kCallbackGroup, "QVNotification::sendNotificationProvenance",
                       [this](engine::Dictionary* answer) { sendNotificationProvenance(answer); });
}

QVNotification* QVNotification::sharedManager() {
    static auto* const manager = new QVNotification;
    return manager;
}

void QVNotification::registerForRemoteNotifications() {
    kHost.call("registerForRemoteNotifications");
}

void QVNotification::sendLocalNotification(const std::string& message, unsigned timestamp, const std::string& title,
                                           const char* notificationID) {
    Json::Value request;
    request["message"] = message;
    request["title"] = title;
    request["timestamp"] = std::to_string(timestamp);
    request["userInfos"] = Json::objectValue;
    if (notificationID) request["userInfos"]["notificationID"] = notificationID;
    kHost.call("sendLocalNotification", request);
}

void QVNotification::setBadgeNumber(int number) {
    Json::Value request;
    request["value"] = std::to_string(number);
    kHost.call("setBadgeNumber", request);
}

void QVNotification::sendRemoteNotificationToken(const engine::Dictionary* answer) {
    auto* token = answer ? answer->get<engine::String>("token") : nullptr;
    if (!token) return;
    m_token = token->getValue();
    engine::NotificationCenter::shared().post(kSendRemoteNotificationTokenNotification, token);
}

}  // namespace qv
