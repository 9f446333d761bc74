#pragma once

#include <string>

namespace engine {

class Dictionary;

/// Hears what became of an interstitial. `location` is null when none was named.
class InterstitialDelegate {
public:
    virtual ~InterstitialDelegate() = default;

    /// Asked before the host is told to show one.
    virtual bool shouldDisplayInterstitial(const char* /*location*/) { return true; }
    virtual void didCacheInterstitial(const char* /*location*/) {}
    virtual void didFailToLoadInterstitial(const char* /*location*/) {}
    virtual void didCloseInterstitial(const char* /*location*/) {}
    virtual void didClickInterstitial(const char* /*location*/) {}
};

/// Full-screen advertisements, shown by the host behind the bridge target `kTarget`.
///
/// The host gets the methods "startSession" (with "appId" and "appSignature"), "cacheInterstitial" and
/// "showInterstitial" (with "location" when one is named). It answers to `kCallback` with that "location" and an
/// "event": "cached", "failed", "closed" or "clicked". Without such a host, every request fails.
class InterstitialBridge {
public:
    static constexpr const char* kTarget = "interstitial";
    static constexpr const char* kCallback = "InterstitialBridge::event";

    static InterstitialBridge& shared();

    void setAppId(std::string id) { m_appId = std::move(id); }
    void setAppSignature(std::string signature) { m_appSignature = std::move(signature); }
    void setDelegate(InterstitialDelegate* delegate) { m_delegate = delegate; }
    void startSession();

    void cacheInterstitial(const char* location = nullptr);
    /// Unless the delegate refuses the display, it hears a frame or more later of a failure, a close or a click.
    void showInterstitial(const char* location = nullptr);

private:
    InterstitialBridge();

    void request(const char* method, const char* location);
    void onEvent(const Dictionary* answer);

    std::string m_appId;
    std::string m_appSignature;
    InterstitialDelegate* m_delegate = nullptr;
};

}  // namespace engine
