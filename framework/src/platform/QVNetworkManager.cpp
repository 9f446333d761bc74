#include "framework/src/platform/QVNetworkManager.h"

#include <utility>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "framework/src/platform/HostService.h"
#include "framework/src/platform/QVInitializer.h"

namespace qv {
namespace {

constexpr std::pair<const char*, bool*> kFlags[] = {
    {"isConnectedToNetwork", &QVNetworkManager::s_IsConnectedToNetwork},
    {"isConnectedToNetworkViaWIFI", &QVNetworkManager::s_IsConnectedToNetworkViaWIFI},
    {"isConnectedToNetworkViaWWAN", &QVNetworkManager::s_IsConnectedToNetworkViaWWAN},
    {"canReachGoogleHost", &QVNetworkManager::s_CanReachGoogleHost},
    {"canReachZembrolWebServiceHost", &QVNetworkManager::s_CanReachZembrolWebServiceHost},
    {"canReachFacebookHost", &QVNetworkManager::s_CanReachFacebookHost},
};

constexpr HostService kHost = {"network"};

}  // namespace

QVNetworkManager::QVNetworkManager() {
    engine::Bridge::shared().addCallback("QVNetworkManager", "QVNetworkManager::updateCallback",
                                         [this](engine::Dictionary* answer) { updateCallback(answer); });
}

QVNetworkManager* QVNetworkManager::sharedManager() {
    static auto* const manager = new QVNetworkManager;
    return manager;
}

void QVNetworkManager::resetForTests() {
    for (bool* flag :
         {&s_IsConnectedToNetwork, &s_IsConnectedToNetworkViaWIFI, &s_IsConnectedToNetworkViaWWAN,
          &s_CanReachGoogleHost, &s_CanReachZembrolWebServiceHost, &s_CanReachFacebookHost, &s_IsInitialized}) {
        *flag = false;
    }
}

void QVNetworkManager::update() {
    kHost.call("update");
}

void QVNetworkManager::openURL(const std::string& url) {
    Json::Value message;
    message["url"] = url;
    kHost.call("openURL", message);
}

void QVNetworkManager::setZembrolHostArch(QVNetworkManagerZembrolHostArch arch) {
    Json::Value message;
    message["arch"] = static_cast<int>(arch);
    kHost.call("setZembrolHostArch", message);
}

void QVNetworkManager::updateCallback(const engine::Dictionary* answer) {
    if (!answer) return;
    for (const auto& [key, flag] : kFlags) *flag = answer->getBool(key, *flag);

    auto& center = engine::NotificationCenter::shared();
    center.post(kNetworkStatusChangedNotification);
    if (!std::exchange(s_IsInitialized, true)) center.post(QVInitializer::kNetworkInitializedNotification);
}

}  // namespace qv
