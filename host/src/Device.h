#pragma once

#include <memory>

#include "host/src/DataFolder.h"
#include "host/src/Options.h"
#include "host/src/sandbox/Sandbox.h"

namespace engine {
class Application;
}

namespace host {

/// What an application expects to find around it, screen and sound apart: its assets, its settings, a writable folder,
/// a language, a view size, and the services behind the bridge.
class Device {
public:
    enum class Links { Logged, Opened };

    /// Throws `std::runtime_error` when the assets are missing or the data folder cannot be had.
    explicit Device(const Options& options, Links links = Links::Logged);

    /// Throws `std::runtime_error` when the application says that it cannot run.
    void launch(engine::Application& application);

    Sandbox& getSandbox() { return *m_sandbox; }

private:
    DataFolder m_dataFolder;
    std::unique_ptr<Sandbox> m_sandbox;
};

}  // namespace host
