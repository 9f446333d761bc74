/*
 * Creates the services and registers each with the bridge under its target name. A message for a
 * target then goes through a small closure to that service's `receive`. The sandbox owns the
 * services while the bridge holds only the closures, so the destructor has to disconnect them.
 */
#include "host/src/sandbox/Sandbox.h"

#include "engine/src/bridge/Bridge.h"
#include "engine/src/bridge/InterstitialBridge.h"
#include "host/src/sandbox/AnalyticsService.h"
#include "host/src/sandbox/BillingService.h"
#include "host/src/sandbox/DeviceServices.h"
#include "host/src/sandbox/FacebookService.h"
#include "host/src/sandbox/InterstitialService.h"

namespace host {

Sandbox::Sandbox(const SandboxSettings& settings) {
    add<DeviceService>("device");
    add<NetworkService>("network", settings);
    add<NotificationService>("notification");
    add<BillingService>("billing", !settings.offline);
    add<FacebookService>("facebook", !settings.offline);
    add<AnalyticsService>("googleanalytics", "Analytics");
    add<AnalyticsService>("appsflyer", "Install tracking");
    add<InterstitialService>(engine::InterstitialBridge::kTarget);
}

// This body runs before `m_services` is destroyed, so no closure is left in the bridge with a
// pointer to a deleted service.
Sandbox::~Sandbox() {
    for (const auto& [target, service] : m_services) {
        engine::Bridge::shared().setTarget(target, nullptr);
    }
}

void Sandbox::connect(const std::string& target, std::unique_ptr<Service> service) {
    // The closure keeps a plain pointer, which stays valid when the `unique_ptr` moves into the
    // map, as the service itself does not move.
    engine::Bridge::shared().setTarget(
        target, [receiver = service.get()](const Json::Value& message) { receiver->receive(message); });
    m_services[target] = std::move(service);
}

}  // namespace host
