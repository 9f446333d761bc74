#include "framework/src/network/googleanalytics/QVAppsFlyer.h"

#include "engine/src/bridge/Bridge.h"
#include "framework/src/data/Json.h"

namespace qv {

void QVAppsFlyer::notify(const std::string& appId, const std::string& event, const std::string& value) {
    engine::Bridge::shared().send(
        "appsflyer", json::objectOf({{"appId", appId}, {"event", event}, {"value", value}, {"method", "notify"}}));
}

}  // namespace qv
