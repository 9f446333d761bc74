/*
 * Writes the two forms the ad server receives, one for fetching an ad and one for reporting a
 * click. Both start with the slot and end with the same tracking fields; the optional string is
 * handed from one append to the next, and callers must check it before use.
 */
#include "framework/src/network/adserver/QVAdServerForms.h"

#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/utils/Strings.h"

namespace qv {
namespace {

// Wi-Fi is asked first and wins if both are connected; without either the value is empty.
const char* connectionType() {
    if (QVNetworkManager::getIsConnectedToNetworkViaWIFI()) return "wifi";
    return QVNetworkManager::getIsConnectedToNetworkViaWWAN() ? "other" : "";
}

void addTrackingFields(std::optional<std::string>& form) {
    appendFormField(form, "zpid", QVSharedInfos::getZPID());
    appendFormField(form, "openudid", QVDevice::getOpenUDID());
    appendFormField(form, "odin", QVDevice::getODIN());
    appendFormField(form, "ifa", QVDevice::getIdentifierForAdvertising());
    appendFormField(form, "adtrackenabled", QVDevice::getIsAdvertisingTrackingEnabled() ? "1" : "0");
}

}  // namespace

std::optional<std::string> makeAdFetchForm(int slotId) {
    // Written directly, since a whole number has no character to escape: slot 7 starts the form as
    // slotId=7.
    std::optional<std::string> form = "slotId=" + std::to_string(slotId);
    appendFormField(form, "uid", QVDevice::getDeviceIdentifier());
    appendFormField(form, "locale", QVDevice::getLocale());
    appendFormField(form, "connectionType", connectionType());
    appendFormField(form, "OS", "android");
    addTrackingFields(form);
    return form;
}

std::optional<std::string> makeAdClickForm(int slotId, const std::string& campaignId) {
    std::optional<std::string> form = "slotId=" + std::to_string(slotId);
    appendFormField(form, "cid", campaignId);
    appendFormField(form, "uid", QVDevice::getDeviceIdentifier());
    // Shared with the fetch form, so a field added there reaches both requests.
    addTrackingFields(form);
    return form;
}

}  // namespace qv
