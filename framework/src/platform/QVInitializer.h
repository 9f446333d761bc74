#pragma once

#include "engine/src/core/Subscription.h"

namespace qv {

/// The start-up handshake: asks the host for the device facts and the network status, and announces that the
/// framework is ready once both have come, in either order. There is no time-out.
class QVInitializer {
public:
    static constexpr char kFrameworkInitializedNotification[] = "FrameworkInitializer::FrameworkInitialized";
    static constexpr char kDeviceInitializedNotification[] = "FrameworkInitializer::DeviceInitialized";
    static constexpr char kNetworkInitializedNotification[] = "FrameworkInitializer::NetworkInitialized";

    /// Starts the handshake, unless one is under way.
    static void init();
    static bool getIsFrameworkInitialized() { return s_isFrameworkInitialized; }
    /// For the constructors that need the host's answers: stops the process when they have not come yet.
    static void requireInitialized();
    /// For tests only, which share one process: no handshake is under way or done.
    static void resetForTests();

    static inline bool s_isFrameworkInitialized = false;

private:
    void initComponents();
    void deviceInitialized();
    void networkInitialized();
    void checkFrameworkInitializationStatus();
    /// Destroys this initialiser.
    void finalize();

    /// Each is active for as long as its answer is awaited.
    engine::Subscription m_awaitingDevice;
    engine::Subscription m_awaitingNetwork;
};

}  // namespace qv
