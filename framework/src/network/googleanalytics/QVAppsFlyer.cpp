#include "framework/src/network/googleanalytics/QVAppsFlyer.h"

#include "framework/src/data/Json.h"
#include "framework/src/platform/HostService.h"

namespace qv {

void QVAppsFlyer::notify(const std::string& appId, const std::string& event, const std::string& value) {
    HostService{"appsflyer"}.call("notify", json::objectOf({{"appId", appId}, {"event", event}, {"value", value}}));
}

}  // namespace qv
