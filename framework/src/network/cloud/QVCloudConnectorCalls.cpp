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

QVCloudCall QVCloudConnector::makeCall(const char* method, Json::Value params, TreeHandler handler) {
    return QVCloudCall::reading<Json::Value>(method, std::move(json::makeObject(params)), &compact::toJson,
                                             std::bind_front(handler, this));
}

QVCloudCall QVCloudConnector::getConfig() {
    return makeCall("getConfig", {}, &QVCloudConnector::getConfigCallback);
}

QVCloudCall QVCloudConnector::getFriends(const std::string& accessToken, const std::string& fields) {
    return {"getFriends", objectOf({{"accessToken", accessToken}, {"fields", fields}}),
            QVCloudCallback(getFriendsReader(), [this](void* friends) { getFriendsCallback(friends); })};
}

QVCloudReader QVCloudConnector::getFriendsReader() const {
    return readerOf(&QVCloudCallback::writeReply);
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
    return QVCloudCall::reading<History>("getHistory", objectOf({{"appid", m_appId}}), &QVCloudConnector::readHistory,
                                         [this](const History& history) { getHistoryCallback(history); });
}

QVCloudCall QVCloudConnector::batch(const std::string& text) {
    return {"batch", objectOf({{"batch", text}})};
}

QVCloudCall QVCloudConnector::resolveConflict() {
    return makeCall("resolveConflict", {}, &QVCloudConnector::resolveConflictCallback);
}

QVCloudConnector::History QVCloudConnector::readHistory(const compact::Value& reply) {
    const compact::Value* results = compact::object(&reply, "results");
    const auto number = [](const compact::Value* parent, const char* key) {
        return compact::getInt(parent, key).value_or(0);
    };
    History history{
        .appId = number(results, "appid"), .uniqueId = number(results, "UIs"), .version = number(results, "Vs")};
    if (const compact::Value* copies = compact::array(results, "history")) {
        history.copies.reserve(copies->Size());
        for (const compact::Value& copy : copies->GetArray()) {
            history.copies.emplace_back(number(&copy, "UIl"), number(&copy, "Vl"));
        }
    }
    return history;
}

void QVCloudConnector::getHistoryCallback(const History& history) {
    log("============ CLOUD HISTORY ===============");
    log("appid: %i\nUIs: %i\nVs: %i", history.appId, history.uniqueId, history.version);
    for (const auto& [uniqueId, version] : history.copies) log("\tUIs: %i, Vs: %i", uniqueId, version);
    log("==========================================");
}

}  // namespace qv
