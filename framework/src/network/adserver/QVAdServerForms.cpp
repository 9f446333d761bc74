#include "framework/src/network/adserver/QVAdServerForms.h"

#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/utils/Strings.h"

namespace qv {
namespace {

std::string field(const std::string& key, std::string value) {
    escapeValue(value);
    return '&' + key + '=' + value;
}

const char* connectionType() {
    if (QVNetworkManager::getIsConnectedToNetworkViaWIFI()) return "wifi";
    return QVNetworkManager::getIsConnectedToNetworkViaWWAN() ? "other" : "";
}

std::string trackingFields() {
    return field("zpid", QVSharedInfos::getZPID()) + field("openudid", QVDevice::getOpenUDID()) +
           field("odin", QVDevice::getODIN()) + field("ifa", QVDevice::getIdentifierForAdvertising()) +
           field("adtrackenabled", QVDevice::getIsAdvertisingTrackingEnabled() ? "1" : "0");
}

}  // namespace

std::string makeAdFetchForm(int slotId) {
    return "slotId=" + std::to_string(slotId) + field("uid", QVDevice::getDeviceIdentifier()) +
           field("locale", QVDevice::getLocale()) + field("connectionType", connectionType()) + field("OS", "android") +
           trackingFields();
}

std::string makeAdClickForm(int slotId, const std::string& campaignId) {
    return "slotId=" + std::to_string(slotId) + field("cid", campaignId) +
           field("uid", QVDevice::getDeviceIdentifier()) + trackingFields();
}

}  // namespace qv
