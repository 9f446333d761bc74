#pragma once

#include <string>

namespace engine {
class Dictionary;
}

namespace qv {

/// Mirrors the network status that the host reports. Until its first answer the device counts as offline.
class QVNetworkManager {
public:
    enum QVNetworkManagerZembrolHostArch { kHostArchDev, kHostArchPreprod, kHostArchProd };

    /// Posted on every answer, whether or not anything changed.
    static constexpr char kNetworkStatusChangedNotification[] = "QVNetworkManager::NetworkStatusChanged";

    static QVNetworkManager* sharedManager();

    /// Asks the host for the status.
    void update();
    /// Has the host open an address outside the game.
    void openURL(const std::string& url);
    /// Tells the host which of the web service's environments to watch.
    void setZembrolHostArch(QVNetworkManagerZembrolHostArch arch);
    /// Takes the flags that the answer holds, and keeps the others.
    void updateCallback(const engine::Dictionary* answer);

    static bool getIsConnectedToNetwork() { return s_IsConnectedToNetwork; }
    static bool getIsConnectedToNetworkViaWIFI() { return s_IsConnectedToNetworkViaWIFI; }
    static bool getIsConnectedToNetworkViaWWAN() { return s_IsConnectedToNetworkViaWWAN; }

    /// None of these shows an alert.
    static bool checkConnectionToNetworkWithAlert() { return s_IsConnectedToNetwork; }
    static bool checkConnectionToZembrolWebServiceWithAlert() { return s_CanReachZembrolWebServiceHost; }
    static bool checkConnectionToFacebookWithAlert() { return s_CanReachFacebookHost; }
    static bool checkConnectionToGoogleWithAlert() { return s_CanReachGoogleHost; }
    /// For tests only, which share one process: no status has come yet.
    static void resetForTests();

    static inline bool s_IsConnectedToNetwork = false;
    static inline bool s_IsConnectedToNetworkViaWIFI = false;
    static inline bool s_IsConnectedToNetworkViaWWAN = false;
    static inline bool s_CanReachGoogleHost = false;
    static inline bool s_CanReachZembrolWebServiceHost = false;
    static inline bool s_CanReachFacebookHost = false;
    static inline bool s_IsInitialized = false;

private:
    QVNetworkManager();
};

}  // namespace qv
