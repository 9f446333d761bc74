#pragma once

#include <string>

#include "engine/src/core/Geometry.h"

namespace engine {
class Dictionary;
}

namespace qv {

/// What only the host knows about the device. The facts are empty until its first answer.
class QVDevice {
public:
    static QVDevice* sharedDevice();

    /// Computes the GL scale and asks the host for the facts.
    void update();
    float computeGLScale();
    /// Takes the facts that the answer holds, and keeps the others.
    void updateCallback(const engine::Dictionary* answer);

    static const std::string& getDeviceIdentifier() { return s_DeviceIdentifier; }
    static const std::string& getUserAgent() { return s_UserAgent; }
    static const std::string& getLocale() { return s_Locale; }
    static const std::string& getODIN() { return s_ODIN; }
    static const std::string& getOpenUDID() { return s_OpenUDID; }
    static const std::string& getIdentifierForAdvertising() { return s_IdentifierForAdvertising; }
    static bool getIsAdvertisingTrackingEnabled() { return s_IsAdvertisingTrackingEnabled; }
    /// The largest factor by which the base resolution still fits in the view.
    static float getGLScale() { return s_GLScale; }
    /// For tests only, which share one process: no fact has come yet.
    static void resetForTests();

    static inline std::string s_DeviceIdentifier;
    static inline std::string s_UserAgent;
    static inline std::string s_Locale;
    static inline std::string s_ODIN;
    static inline std::string s_OpenUDID;
    static inline std::string s_IdentifierForAdvertising;
    static inline bool s_IsAdvertisingTrackingEnabled = false;
    static inline bool s_IsInitialized = false;
    static inline float s_GLScale = 1;
    static constexpr engine::Size s_baseResolutionForGLScale = {480, 320};

private:
    QVDevice();
};

}  // namespace qv
