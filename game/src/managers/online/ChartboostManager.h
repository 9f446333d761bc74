#pragma once

#include "engine/src/bridge/InterstitialBridge.h"

namespace plumeo {

/// Decides when an advertisement comes between the home screen and a run, and moves the screens on afterwards.
class ChartboostManager : public engine::InterstitialDelegate {
public:
    /// Starts the ad session.
    void load();
    /// Shows an advertisement if one is due; the next queued screen follows.
    void interstitial();
    void setHasAlreadyShowInterstitial(bool hasShown) { mHasAlreadyShowInterstitial = hasShown; }

    bool shouldDisplayInterstitial(const char* location) override;
    void didCacheInterstitial(const char* location) override;
    void didFailToLoadInterstitial(const char* location) override;
    void didCloseInterstitial(const char* location) override;
    void didClickInterstitial(const char* location) override;

private:
    void finishInterstitial(const char* callback, bool wasSeen);

    /// Since the last launch.
    bool mHasAlreadyShowInterstitial = false;
};

}  // namespace plumeo
