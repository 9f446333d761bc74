#include <cstddef>

#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/utils/Log.h"

namespace qv {

namespace {

using json::objectOf;

QVCloudCall saved(QVCloudCall call) {
    call.setIsSaved(true);
    return call;
}

QVCloudCall bounded(QVCloudCall call, std::size_t maxReplyBytes) {
    call.setMaxReplyBytes(maxReplyBytes);
    return call;
}

}  // namespace

QVCloudCall QVCloudConnector::makeCall(const char* method, Json::Value params, ReplyHandler handler) {
    return {method, std::move(json::makeObject(params)), std::bind_front(handler, this)};
}

QVCloudCall QVCloudConnector::getConfig() {
    return makeCall("getConfig", {}, &QVCloudConnector::getConfigCallback);
}

QVCloudCall QVCloudConnector::getFriends(const std::string& accessToken, const std::string& fields) {
    return makeCall("getFriends", objectOf({{"accessToken", accessToken}, {"fields", fields}}),
                    &QVCloudConnector::getFriendsCallback);
}

QVCloudCall QVCloudConnector::setNotificationToken(const std::string& token) {
    return makeCall("setNotificationToken", objectOf({{"notificationToken", token}}),
                    &QVCloudConnector::setNotificationTokenCallback);
}

QVCloudCall QVCloudConnector::setAction(const std::string& type, const std::string& data) {
    return saved(
        makeCall("setAction", objectOf({{"type", type}, {"data", data}}), &QVCloudConnector::setActionCallback));
}

QVCloudCall QVCloudConnector::setInbox(const std::string& zpid, const std::string& data) {
    return saved(makeCall("setInbox", objectOf({{"zpid", zpid}, {"data", data}}), &QVCloudConnector::setInboxCallback));
}

QVCloudCall QVCloudConnector::getInbox() {
    return makeCall("getInbox", {}, &QVCloudConnector::getInboxCallback);
}

QVCloudCall QVCloudConnector::deleteInbox(int index) {
    return makeCall("deleteInbox", objectOf({{"index", index}}), &QVCloudConnector::deleteInboxCallback);
}

QVCloudCall QVCloudConnector::sendNotification(const std::string& zpid, const std::string& message,
                                               const std::string& type) {
    return saved(makeCall("sendNotification", objectOf({{"zpid", zpid}, {"message", message}, {"type", type}}),
                          &QVCloudConnector::sendNotificationCallback));
}

QVCloudCall QVCloudConnector::sendOpenGraph(const std::string& accessToken, const std::string& action,
                                            const std::string& object, const std::string& data) {
    return saved(
        makeCall("sendOpenGraph",
                 objectOf({{"accessToken", accessToken}, {"action", action}, {"object", object}, {"data", data}}),
                 &QVCloudConnector::sendOpenGraphCallback));
}

QVCloudCall QVCloudConnector::setCRM(const std::string& data) {
    return saved(makeCall("setCRM", objectOf({{"data", data}}), &QVCloudConnector::setCRMCallback));
}

QVCloudCall QVCloudConnector::setInsight(const std::string& action, int datetime, const std::string& data) {
    return makeCall("setInsight", objectOf({{"action", action}, {"datetime", datetime}, {"data", data}}),
                    &QVCloudConnector::setInsightCallback);
}

QVCloudCall QVCloudConnector::resetVersion() {
    return makeCall("resetVersion", objectOf({{"index", true}}), &QVCloudConnector::resetVersionCallback);
}

QVCloudCall QVCloudConnector::getAppleRates(const std::optional<std::string>& currency) {
    Json::Value params;
    if (currency) params["currency"] = *currency;
    return bounded(makeCall("getAppleRates", params, &QVCloudConnector::getAppleRatesCallback), kMaxRatesReplyBytes);
}

QVCloudCall QVCloudConnector::getEuroRates(const std::optional<std::string>& currency,
                                           const std::optional<std::string>& date) {
    Json::Value params;
    if (currency) params["currency"] = *currency;
    if (currency && date) params["date"] = *date;
    return bounded(makeCall("getEuroRates", params, &QVCloudConnector::getEuroRatesCallback), kMaxRatesReplyBytes);
}

QVCloudCall QVCloudConnector::getHistory() {
    return makeCall("getHistory", objectOf({{"appid", m_appId}}), &QVCloudConnector::getHistoryCallback);
}

QVCloudCall QVCloudConnector::batch(const std::string& text) {
    return {"batch", objectOf({{"batch", text}})};
}

QVCloudCall QVCloudConnector::resolveConflict() {
    return makeCall("resolveConflict", {}, &QVCloudConnector::resolveConflictCallback);
}

void QVCloudConnector::getHistoryCallback(const std::string& text) {
    const Json::Value reply = json::parse(text).value_or(Json::nullValue);
    const Json::Value& results = json::object(reply, "results");
    const auto number = [](const Json::Value& parent, const char* key) {
        return json::get<int>(parent, key).value_or(0);
    };

    log("============ CLOUD HISTORY ===============");
    log("appid: %i\nUIs: %i\nVs: %i", number(results, "appid"), number(results, "UIs"), number(results, "Vs"));
    for (const Json::Value& entry : json::array(results, "history")) {
        log("\tUIs: %i, Vs: %i", number(entry, "UIl"), number(entry, "Vl"));
    }
    log("==========================================");
}

}  // namespace qv
