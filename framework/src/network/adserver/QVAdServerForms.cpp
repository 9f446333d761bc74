#include "framework/src/network/adserver/QVAdServerForms.h"

#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/utils/Strings.h"

namespace qv {
namespace {

/// Appends "&key=value" to `form`, which stays nothing once a value cannot be escaped.
void addField(std::optional<std::string>& form, const std::string& key, std::string value) {
    if (form && escapeValue(value)) {
        *form += '&' + key + '=' + value;
    } else {
        form.reset();
    }
}

const char* connectionType() {
    if (QVNetworkManager::getIsConnectedToNetworkViaWIFI()) return "wifi";
    return QVNetworkManager::getIsConnectedToNetworkViaWWAN() ? "other" : "";
}

void addTrackingFields(std::optional<std::string>& form) {
    addField(form, "zpid", QVSharedInfos::getZPID());
    addField(form, "openudid", QVDevice::getOpenUDID());
    addField(form, "odin", QVDevice::getODIN());
    addField(form, "ifa", QVDevice::getIdentifierForAdvertising());
    addField(form, "adtrackenabled", QVDevice::getIsAdvertisingTrackingEnabled() ? "1" : "0");
}

}  // namespace

std::optional<std::string> makeAdFetchForm(int slotId) {
    std::optional<std::string> form = "slotId=" + std::to_string(slotId);
    addField(form, "uid", QVDevice::getDeviceIdentifier());
    addField(form, "locale", QVDevice::getLocale());
    addField(form, "connectionType", connectionType());
    addField(form, "OS", "android");
    addTrackingFields(form);
    return form;
}

std::optional<std::string> makeAdClickForm(int slotId, const std::string& campaignId) {
    std::optional<std::string> form = "slotId=" + std::to_string(slotId);
    addField(form, "cid", campaignId);
    addField(form, "uid", QVDevice::getDeviceIdentifier());
    addTrackingFields(form);
    return form;
}

}  // namespace qv
