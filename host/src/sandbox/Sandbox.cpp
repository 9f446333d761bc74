#include "host/src/sandbox/Sandbox.h"

#include "engine/src/bridge/Bridge.h"

namespace host {

Sandbox::Sandbox([[maybe_unused]] const SandboxSettings& settings) {}

Sandbox::~Sandbox() {
    for (const auto& [target, service] : m_services) {
        engine::Bridge::shared().setTarget(target, nullptr);
    }
}

void Sandbox::connect(const std::string& target, std::unique_ptr<Service> service) {
    engine::Bridge::shared().setTarget(
        target, [receiver = service.get()](const Json::Value& message) { receiver->receive(message); });
    m_services[target] = std::move(service);
}

}  // namespace host
