#include "framework/src/network/googleanalytics/QVGoogleAnalyticsTracker.h"

#include "engine/src/core/Log.h"
#include "framework/src/platform/HostService.h"
#include "framework/src/utils/Log.h"

namespace qv {

namespace {

constexpr HostService kHost = {"googleanalytics"};

Json::Value describe(const QVGoogleAnalyticsTransactionItem& item) {
    Json::Value entry = makeBridgeMessage({{"productCategory", item.getProductCategory()}});
    entry["productCode"] = item.getProductCode();
    entry["productName"] = item.getProductName();
    entry["priceMicros"] = std::to_string(item.getPriceMicros());
    entry["quantity"] = std::to_string(item.getQuantity());
    return entry;
}

Json::Value describe(const QVGoogleAnalyticsTransaction& transaction) {
    Json::Value entry = makeBridgeMessage(
        {{"affiliation", transaction.getAffiliation()}, {"currencyCode", transaction.getCurrencyCode()}});
    entry["transactionId"] = transaction.getTransactionId();
    entry["revenueMicros"] = std::to_string(transaction.getRevenueMicros());
    entry["taxMicros"] = std::to_string(transaction.getTaxMicros());
    entry["shippingMicros"] = std::to_string(transaction.getShippingMicros());
    entry["items"] = Json::arrayValue;
    for (const auto& item : transaction.getItems()) entry["items"].append(describe(*item));
    return entry;
}

}  // namespace

QVGoogleAnalyticsTracker* QVGoogleAnalyticsTracker::sharedTracker() {
    static QVGoogleAnalyticsTracker tracker;
    return &tracker;
}

void QVGoogleAnalyticsTracker::sendView(const std::string& screen) {
    engine::logDebug("QVGoogleAnalyticsTracker::sendView >> screen = %s", screen.c_str());
    kHost.call("sendView", makeBridgeMessage({{"screen", screen.c_str()}}));
}

void QVGoogleAnalyticsTracker::sendEvent(const char* category, const char* action, const char* label,
                                         std::optional<std::uint64_t> value) {
    Json::Value message = makeBridgeMessage({{"category", category}, {"action", action}, {"label", label}});
    if (value) message["value"] = std::to_string(*value);
    kHost.call("sendEvent", message);
}

void QVGoogleAnalyticsTracker::sendTransaction(QVGoogleAnalyticsTransaction* transaction) {
    require(transaction != nullptr, "You must provide a valid transaction.");
    Json::Value message;
    message["transaction"] = describe(*transaction);
    kHost.call("sendTransaction", message);
}

void QVGoogleAnalyticsTracker::setCustomDimension(unsigned index, const char* dimension) {
    kHost.call("setCustomDimension",
               makeBridgeMessage({{"index", std::to_string(index).c_str()}, {"dimension", dimension}}));
}

void QVGoogleAnalyticsTracker::setCustomMetric(unsigned index, std::optional<std::int64_t> metric) {
    Json::Value message;
    message["index"] = std::to_string(index);
    if (metric) message["metric"] = std::to_string(*metric);
    kHost.call("setCustomMetric", message);
}

void QVGoogleAnalyticsTracker::sendSocial(const std::string& network, const std::string& action, const char* target) {
    kHost.call("sendSocial",
               makeBridgeMessage({{"network", network.c_str()}, {"action", action.c_str()}, {"target", target}}));
}

}  // namespace qv
