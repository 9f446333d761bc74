#pragma once

#include <json/value.h>

#include <map>
#include <memory>
#include <string>

namespace host {

/// The desktop's stand-in for one of a phone's services. It replies through `engine::Bridge::answer`.
class Service {
public:
    virtual ~Service() = default;

    virtual void receive(const Json::Value& message) = 0;
};

struct SandboxSettings {
    bool offline = false;     ///< The device is to behave as if it had no network.
    bool opensLinks = false;  ///< In the browser; otherwise they are only logged.
};

/// Every service behind the bridge, connected for as long as the sandbox lives.
class Sandbox {
public:
    explicit Sandbox(const SandboxSettings& settings = {});
    ~Sandbox();

    /// The service of that class, or null.
    template <class T>
    T* get() const {
        for (const auto& [target, service] : m_services) {
            if (auto* found = dynamic_cast<T*>(service.get())) {
                return found;
            }
        }
        return nullptr;
    }

private:
    template <class T, class... Arguments>
    void add(const std::string& target, Arguments&&... arguments) {
        connect(target, std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    void connect(const std::string& target, std::unique_ptr<Service> service);

    std::map<std::string, std::unique_ptr<Service>> m_services;  ///< By bridge target.
};

}  // namespace host
