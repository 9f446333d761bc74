#include "framework/src/platform/QVDevice.h"

#include <algorithm>
#include <utility>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/platform/HostService.h"
#include "framework/src/platform/QVInitializer.h"

namespace qv {
namespace {

constexpr char kUpdateCallback[] = "QVDevice::updateCallback";

constexpr std::pair<const char*, std::string*> kFacts[] = {
    {"deviceIdentifier", &QVDevice::s_DeviceIdentifier},
    {"userAgent", &QVDevice::s_UserAgent},
    {"locale", &QVDevice::s_Locale},
    {"ODIN", &QVDevice::s_ODIN},
    {"openUDID", &QVDevice::s_OpenUDID},
    {"identifierForAdvertising", &QVDevice::s_IdentifierForAdvertising},
};

}  // namespace

QVDevice::QVDevice() {
    engine::Bridge::shared().addCallback("QVDevice", kUpdateCallback,
                                         [this](engine::Dictionary* answer) { updateCallback(answer); });
}

QVDevice* QVDevice::sharedDevice() {
    static auto* const device = new QVDevice;
    return device;
}

void QVDevice::resetForTests() {
    for (std::string* fact :
         {&s_DeviceIdentifier, &s_UserAgent, &s_Locale, &s_ODIN, &s_OpenUDID, &s_IdentifierForAdvertising}) {
        fact->clear();
    }
    s_IsAdvertisingTrackingEnabled = false;
    s_IsInitialized = false;
    s_GLScale = 1;
}

void QVDevice::update() {
    computeGLScale();
    HostService{"device"}.call("update", makeBridgeMessage({{"connectorCallback", kUpdateCallback}}));
}

float QVDevice::computeGLScale() {
    const engine::Size view = engine::Stage::shared().getViewSize();
    s_GLScale =
        std::min(view.width / s_baseResolutionForGLScale.width, view.height / s_baseResolutionForGLScale.height);
    return s_GLScale;
}

void QVDevice::updateCallback(const engine::Dictionary* answer) {
    if (!answer) return;
    for (const auto& [key, fact] : kFacts) *fact = answer->getString(key, *fact);
    s_IsAdvertisingTrackingEnabled = answer->getBool("isAdvertisingTrackingEnabled", s_IsAdvertisingTrackingEnabled);

    if (s_IsInitialized) return;
    engine::NotificationCenter::shared().post(QVInitializer::kDeviceInitializedNotification);
    s_IsInitialized = true;
}

}  // namespace qv
